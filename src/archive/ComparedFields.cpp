/*
 * Chooses key and compared fields by the layout's field kinds; the header record's (type '0')
 * "data" field is left out of both as a writing date.
 */
#include "archive/ComparedFields.h"

namespace tcezq::archive {

using layout::FieldKind;
using layout::LayoutField;
using layout::LayoutRecord;

namespace {

bool isWritingDate(const LayoutRecord& record, const LayoutField& field)
{
    return record.type == '0' && field.name == QLatin1String("data");
}

} // namespace

QList<int> keyFields(const LayoutRecord& record)
{
    QList<int> fields;
    // A key named in the layout wins. A name that matches no field is skipped silently, so the
    // list can be shorter than the key.
    if (!record.key.isEmpty()) {
        for (const QString& name : record.key)
            for (int i = 0; i < record.fields.size(); ++i)
                if (record.fields.at(i).name == name) {
                    fields << i;
                    break;
                }
        return fields;
    }
    for (int i = 0; i < record.fields.size(); ++i) {
        const LayoutField& f = record.fields.at(i);
        switch (f.kind) {
        case FieldKind::Literal:
        case FieldKind::Money:
        case FieldKind::Sequence:
        case FieldKind::Count:
        case FieldKind::Time:
        case FieldKind::Blanks:
            break;
        default:
            if (!isWritingDate(record, f))
                fields << i;
        }
    }
    return fields;
}

// Unlike keys, amounts, counts and fixed text are compared, so a changed total shows up as a
// change to a record with the same key.
bool isCompared(const LayoutRecord& record, int field)
{
    const LayoutField& f = record.fields.at(field);
    switch (f.kind) {
    case FieldKind::Sequence:
    case FieldKind::Time:
    case FieldKind::Blanks:
        return false;
    default:
        return !isWritingDate(record, f);
    }
}

} // namespace tcezq::archive
