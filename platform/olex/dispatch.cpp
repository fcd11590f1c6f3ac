/*
 * Calls object members by numeric identifier and translates failures between thrown RtError values
 * and result codes. On the object's side, DispatchTable checks a call against the member table,
 * converts its arguments and runs the stored handler, turning whatever is thrown into a code plus
 * ExcepInfo. On the caller's side, the free functions go through IDispatch::invoke and turn a
 * failing code back into a thrown RtError, so the error number raised in a handler reaches the
 * caller.
 */
#include "platform/olex/dispatch.h"

namespace lmv::olex {

DispId DispatchTable::idOfName(const QString& name) const {
    const MemberInfo* m = info_->member(name);
    return m ? m->id : dispid::Unknown;
}

HResult excepFrom(const RtError& e, ExcepInfo* excep) {
    if (excep) {
        excep->number = e.number;
        excep->description = e.description;
    }
    return hr::DispException;
}

HResult DispatchTable::invoke(DispId id, int kind, Args& args, QVariant* result,
                              ExcepInfo* excep) const noexcept {
    try {
        // A member must be both described in the member table and bound to handlers here; an
        // identifier found on one side only counts as not found.
        const MemberInfo* m = info_->member(id);
        const auto it = entries_.find(id);
        if (!m || it == entries_.end())
            return hr::DispMemberNotFound;
        const Entry& e = it->second;
        switch (kind) {
        case InvokeMethod: {
            if (!(m->kinds & Method) || !e.method)
                return hr::DispMemberNotFound;
            // The count must match exactly, which also keeps the params index below in range. With
            // two declared parameters, one or three arguments give DispBadParamCount before any
            // conversion.
            if (args.size() != static_cast<qsizetype>(m->params.size()))
                return hr::DispBadParamCount;
            // Converted values replace the originals in the caller's list, and the handler gets
            // that same list, so what it changes there is seen by the caller.
            for (qsizetype i = 0; i < args.size(); ++i)
                args[i] = coerce(args[i], m->params[static_cast<size_t>(i)].type);
            QVariant r = e.method(args);
            if (result)
                *result = std::move(r);
            return hr::Ok;
        }
        case InvokeGet:
        case InvokeGet | InvokeMethod: {
            if (!(m->kinds & Get) || !e.get)
                return hr::DispMemberNotFound;
            if (!args.isEmpty())
                return hr::DispBadParamCount;
            QVariant r = e.get();
            if (result)
                *result = std::move(r);
            return hr::Ok;
        }
        case InvokePut:
        case InvokePutRef: {
            if (!(m->kinds & (Let | Set)) || !e.put)
                return hr::DispMemberNotFound;
            if (args.size() != 1)
                return hr::DispBadParamCount;
            e.put(coerce(args[0], m->type));
            return hr::Ok;
        }
        default:
            return hr::InvalidArg;
        }
    } catch (const RtError& e) {
        return excepFrom(e, excep);
    } catch (...) {
        // invoke is noexcept, so an exception leaving it would end the program; one that is not an
        // RtError is reported as AutomationError.
        return excepFrom(RtError(err::AutomationError), excep);
    }
}

RtError errorOf(HResult result, const ExcepInfo& excep) {
    switch (result) {
    case hr::DispException:
        return excep.description.isEmpty() ? RtError(excep.number)
                                           : RtError(excep.number, excep.description);
    case hr::DispMemberNotFound:
    case hr::DispUnknownName:
        return RtError(err::NoSuchMember);
    case hr::DispTypeMismatch:
        return RtError(err::TypeMismatch);
    case hr::DispOverflow:
        return RtError(err::Overflow);
    case hr::DispBadParamCount:
        return RtError(err::WrongArgCount);
    case hr::NoInterface:
        return RtError(err::NoAutomation);
    case hr::Pointer:
        return RtError(err::ObjectNotSet);
    // InvalidArg, which invoke gives for an unknown kind, ends up here along with the other codes
    // not listed.
    default:
        return RtError(err::AutomationError);
    }
}

namespace {

QVariant call(IDispatch* object, DispId id, int kind, Args& args) {
    if (!object)
        throw RtError(err::ObjectNotSet);
    QVariant result;
    ExcepInfo excep;
    const HResult h = object->invoke(id, kind, args, &result, &excep);
    if (failed(h))
        throw errorOf(h, excep);
    return result;
}

DispId idOf(IDispatch* object, const QString& name) {
    // Checked here as well as in call(), because the name is looked up on the object before call()
    // runs.
    if (!object)
        throw RtError(err::ObjectNotSet);
    const DispId id = object->idOfName(name);
    if (id == dispid::Unknown)
        throw RtError(err::NoSuchMember);
    return id;
}

} // namespace

QVariant getProperty(IDispatch* object, DispId id) {
    Args none;
    return call(object, id, InvokeGet, none);
}

void putProperty(IDispatch* object, DispId id, const QVariant& value) {
    Args args{value};
    call(object, id, InvokePut, args);
}

void putRefProperty(IDispatch* object, DispId id, const QVariant& value) {
    Args args{value};
    call(object, id, InvokePutRef, args);
}

QVariant callMethod(IDispatch* object, DispId id, Args& args) {
    return call(object, id, InvokeMethod, args);
}

QVariant callMethod(IDispatch* object, DispId id) {
    Args none;
    return call(object, id, InvokeMethod, none);
}

QVariant getProperty(IDispatch* object, const QString& name) {
    return getProperty(object, idOf(object, name));
}

void putProperty(IDispatch* object, const QString& name, const QVariant& value) {
    putProperty(object, idOf(object, name), value);
}

} // namespace lmv::olex
