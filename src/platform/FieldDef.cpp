/*
 * Groups FieldType values into integer, exact-decimal and text kinds. Float, dates, Boolean and
 * Blob belong to none of them.
 */
#include "platform/FieldDef.h"

namespace tcezq {

bool isIntegerType(FieldType type)
{
    switch (type) {
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::UInt8:
    case FieldType::UInt16:
    case FieldType::UInt32:
        return true;
    default:
        return false;
    }
}

bool isDecimalType(FieldType type)
{
    return type == FieldType::Bcd || type == FieldType::FmtBcd;
}

bool isTextType(FieldType type)
{
    return type == FieldType::String || type == FieldType::WideString || type == FieldType::Memo
        || type == FieldType::WideMemo;
}

} // namespace tcezq
