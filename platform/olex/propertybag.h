#pragma once
// Property bags: the design-time values of a control, kept by its container as an ordered
// list of names and values. A control writes each value with its default, and an entry
// equal to its default is left out; reading a missing entry gives the default.

#include "platform/olex/dispatch.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace lmv::olex {

class IPropertyBag : public IUnknown {
public:
    static constexpr Guid kIid{0x55272A00, 0x42CB, 0x11CE, 0x81, 0x35, 0x00,
                               0xAA,       0x00,   0x4B,   0xB8, 0x51};
    // hr::False and an unchanged value when the bag holds no entry of that name.
    virtual HResult read(const QString& name, QVariant* value) = 0;
    virtual HResult write(const QString& name, const QVariant& value) = 0;

protected:
    ~IPropertyBag() = default;
};

class IPersistPropertyBag : public IUnknown {
public:
    static constexpr Guid kIid{0x37D84F60, 0x42CB, 0x11CE, 0x81, 0x35, 0x00,
                               0xAA,       0x00,   0x4B,   0xB8, 0x51};
    // A new instance: the control sets its new-instance values.
    virtual HResult initNew(ExcepInfo* excep) = 0;
    // A saved instance: the control reads its values from the bag.
    virtual HResult load(IPropertyBag* bag, ExcepInfo* excep) = 0;
    virtual HResult save(IPropertyBag* bag, ExcepInfo* excep) = 0;

protected:
    ~IPersistPropertyBag() = default;
};

// An ordered list of named values. Names compare exactly (letter case included).
class PropertyBag {
public:
    using Entry = std::pair<QString, QVariant>;

    std::optional<QVariant> value(const QString& name) const;
    bool contains(const QString& name) const { return value(name).has_value(); }
    // Replaces the value of an entry in its place, or appends a new entry.
    void set(const QString& name, const QVariant& value);
    void remove(const QString& name);
    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }
    bool operator==(const PropertyBag& o) const;

    // One "Name = value" line per entry: "text" with \\ \" \r \n \t escapes, True/False,
    // 12% (Integer), 12& (Long), &H8000000F& (colour), 1.5! (Single), 1.5# (Double),
    // Font("name", size, weight, italic, underline, strikeout).
    QStringList toLines() const;
    // The lines read back; nothing and a message naming the line (counted from firstLine)
    // when one of them is not a value line.
    static std::optional<PropertyBag> fromLines(const QStringList& lines, QString* error,
                                                int firstLine = 1);

    // A value's text form, and back.
    static QString valueText(const QVariant& value);
    static std::optional<QVariant> parseValue(const QString& text);

private:
    std::vector<Entry> entries_;
};

// The IPropertyBag of a PropertyBag, for one load or save.
Ptr<IPropertyBag> bagInterface(PropertyBag& bag);

// The control's side of the bag: typed reads and writes with defaults.
class PropertyReader {
public:
    explicit PropertyReader(IPropertyBag* bag) : bag_(bag) {}
    // The entry converted to type, or the default when the bag has none.
    QVariant read(const QString& name, VarType type, const QVariant& def) const;

private:
    IPropertyBag* bag_;
};

class PropertyWriter {
public:
    explicit PropertyWriter(IPropertyBag* bag) : bag_(bag) {}
    // Writes the value unless it equals its default.
    void write(const QString& name, const QVariant& value, const QVariant& def);

private:
    IPropertyBag* bag_;
};

} // namespace lmv::olex
