#pragma once
// Reference-counted objects that answer interface queries.
//
// An interface is an abstract class derived from IUnknown with a static identifier kIid.
// Objects are created with one reference held by their creator and delete themselves when
// the last reference goes. They cross library boundaries only as interface pointers.

#include "platform/olex/guid.h"

#include <atomic>
#include <tuple>
#include <type_traits>
#include <utility>

namespace lmv::olex {

class IUnknown {
public:
    static constexpr Guid kIid{0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00,
                               0x00,       0x00,   0x00,   0x00, 0x46};
    // On success *out holds the interface with one reference added for the caller.
    virtual HResult queryInterface(const Guid& iid, void** out) = 0;
    virtual quint32 addRef() = 0;
    virtual quint32 release() = 0;

protected:
    ~IUnknown() = default;
};

// An owning interface pointer.
template <class T> class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    // Takes one more reference to p.
    explicit Ptr(T* p) : p_(p) {
        if (p_)
            p_->addRef();
    }
    // Takes over the reference that p already holds.
    static Ptr adopt(T* p) {
        Ptr r;
        r.p_ = p;
        return r;
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    // From a pointer to an implementing class.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(Ptr<U> o) : p_(o.detach()) {}
    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~Ptr() { reset(); }

    void reset() {
        if (T* p = std::exchange(p_, nullptr))
            p->release();
    }
    // Gives up ownership without releasing.
    T* detach() { return std::exchange(p_, nullptr); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ptr& o) const { return p_ == o.p_; }

private:
    T* p_ = nullptr;
};

// Asks an object for interface T; empty when it does not have it.
template <class T, class U> Ptr<T> query(U* object) {
    void* out = nullptr;
    if (!object || failed(object->queryInterface(T::kIid, &out)) || !out)
        return {};
    return Ptr<T>::adopt(static_cast<T*>(out));
}
template <class T, class U> Ptr<T> query(const Ptr<U>& object) {
    return query<T>(object.get());
}

// The number of live objects of this library (its copy of the component layer), and the
// number of locks its class factories hold: DllCanUnloadNow asks both.
std::atomic<int>& moduleObjectCount();
std::atomic<int>& moduleLockCount();

// The implementation of IUnknown for a class that implements Ifaces.
template <class... Ifaces> class Object : public Ifaces... {
public:
    Object() { moduleObjectCount().fetch_add(1); }
    virtual ~Object() { moduleObjectCount().fetch_sub(1); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HResult queryInterface(const Guid& iid, void** out) override {
        if (!out)
            return hr::Pointer;
        *out = findInterface(iid);
        if (!*out)
            return hr::NoInterface;
        addRef();
        return hr::Ok;
    }
    quint32 addRef() override { return ++refs_; }
    quint32 release() override {
        const quint32 n = --refs_;
        if (n == 0)
            delete this;
        return n;
    }

protected:
    // Further identifiers that this object answers (older identifiers of an interface).
    virtual void* findExtraInterface(const Guid&) { return nullptr; }

private:
    using First = std::tuple_element_t<0, std::tuple<Ifaces...>>;

    void* findInterface(const Guid& iid) {
        if (iid == IUnknown::kIid)
            return static_cast<IUnknown*>(static_cast<First*>(this));
        void* found = nullptr;
        ((found = found ? found : (iid == Ifaces::kIid ? static_cast<Ifaces*>(this) : nullptr)),
         ...);
        return found ? found : findExtraInterface(iid);
    }

    std::atomic<quint32> refs_{1};
};

// Creates an object and gives the creator's reference to a Ptr.
template <class T, class... A> Ptr<T> makeObject(A&&... args) {
    return Ptr<T>::adopt(new T(std::forward<A>(args)...));
}

} // namespace lmv::olex
