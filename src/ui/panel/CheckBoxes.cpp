#include "ui/panel/CheckBoxes.h"

#include <QCheckBox>
#include <QGridLayout>

namespace tcezq {

namespace {

constexpr char kUnavailable[] = "tcezqUnavailable";

} // namespace

QList<QCheckBox*> addCheckBoxes(QWidget* parent, QGridLayout* grid, int firstRow, int columns,
                                const QList<NamedCaption>& entries)
{
    QList<QCheckBox*> boxes;
    int i = 0;
    for (const NamedCaption& entry : entries) {
        auto* box = new QCheckBox(QString::fromUtf8(entry.caption), parent);
        box->setObjectName(QString::fromLatin1(entry.name));
        grid->addWidget(box, firstRow + i / columns, i % columns);
        boxes << box;
        ++i;
    }
    return boxes;
}

QCheckBox* newTickAllBox(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(QStringLiteral("Marcar Todos"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QStringLiteral("Marcar Todos"));
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

void setCheckedByPrefix(QWidget* root, const QString& prefix, bool checked)
{
    const auto boxes = root->findChildren<QCheckBox*>();
    for (QCheckBox* box : boxes) {
        if (box->objectName().startsWith(prefix, Qt::CaseInsensitive) && !isUnavailable(box))
            box->setChecked(checked);
    }
}

void setUnavailable(QCheckBox* box, const QString& hint)
{
    box->setChecked(false);
    box->setEnabled(false);
    box->setToolTip(hint);
    box->setProperty(kUnavailable, true);
}

bool isUnavailable(const QCheckBox* box)
{
    return box->property(kUnavailable).toBool();
}

} // namespace tcezq
