#pragma once
// The typed field definition of an in-memory table (MemTable), one per column of a
// client-dataset document.
#include <QString>

namespace tcezq {

// One value per field kind of the client-dataset documents. How a row value of each
// kind is held in a MemTable (a QVariant):
//   String, WideString, Memo, WideMemo   QString
//   Int8, Int16, Int32, UInt8, UInt16    int
//   Int64, UInt32                        qlonglong
//   Float                                double
//   Bcd, FmtBcd                          QString, exact decimal text ("12345678901.23")
//   Date / Time / DateTime               QDate / QTime / QDateTime (local time)
//   Boolean                              bool
//   Blob                                 QByteArray
// A NULL value is an invalid QVariant.
enum class FieldType {
    String,      // "string": single-byte text, WIDTH characters
    WideString,  // "string.uni": WIDTH as the document gives it (bytes)
    Int8,        // "i1"
    Int16,       // "i2"
    Int32,       // "i4"
    Int64,       // "i8"
    UInt8,       // "ui1"
    UInt16,      // "ui2"
    UInt32,      // "ui4"
    Float,       // "r8"
    Bcd,         // "fixed": WIDTH = precision, DECIMALS
    FmtBcd,      // "fixedFMT": WIDTH = precision, DECIMALS
    Date,        // "date"
    Time,        // "time"
    DateTime,    // "dateTime"
    Boolean,     // "boolean"
    Blob,        // "bin.hex", SUBTYPE "Binary" (or another binary subtype)
    Memo,        // "bin.hex", SUBTYPE "Text": Windows-1252 text
    WideMemo,    // "bin.hex", SUBTYPE "WideText": UTF-16 text
};

bool isIntegerType(FieldType type);
bool isDecimalType(FieldType type);   // Bcd, FmtBcd
bool isTextType(FieldType type);      // String, WideString, Memo, WideMemo

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int width = 0;        // string size; precision of Bcd/FmtBcd; blob size hint; 0 = none
    int decimals = 0;     // Bcd/FmtBcd
    bool required = false;
    QString subtype;      // SUBTYPE kept as the document gives it ("Money", "Autoinc", "Graphics"...);
                          // empty: the default of the type

    FieldDef() = default;
    FieldDef(QString name, FieldType type, int width = 0, int decimals = 0)
        : name(std::move(name)), type(type), width(width), decimals(decimals) {}

    static FieldDef string(const QString& name, int width) { return {name, FieldType::String, width}; }
    static FieldDef wideString(const QString& name, int width) { return {name, FieldType::WideString, width}; }
    static FieldDef integer(const QString& name) { return {name, FieldType::Int32}; }
    static FieldDef largeInt(const QString& name) { return {name, FieldType::Int64}; }
    static FieldDef floating(const QString& name) { return {name, FieldType::Float}; }
    static FieldDef bcd(const QString& name, int precision, int decimals) { return {name, FieldType::Bcd, precision, decimals}; }
    static FieldDef fmtBcd(const QString& name, int precision, int decimals) { return {name, FieldType::FmtBcd, precision, decimals}; }
    static FieldDef date(const QString& name) { return {name, FieldType::Date}; }
    static FieldDef time(const QString& name) { return {name, FieldType::Time}; }
    static FieldDef dateTime(const QString& name) { return {name, FieldType::DateTime}; }
    static FieldDef boolean(const QString& name) { return {name, FieldType::Boolean}; }
    static FieldDef blob(const QString& name) { return {name, FieldType::Blob}; }
    static FieldDef memo(const QString& name) { return {name, FieldType::Memo}; }
    static FieldDef wideMemo(const QString& name) { return {name, FieldType::WideMemo}; }

    friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

} // namespace tcezq
