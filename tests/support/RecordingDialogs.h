#pragma once
// A scripted Dialogs for tests: records every box (icon, title, text) and answers
// questions from a queue (No when the queue is empty).
#include "app/Dialogs.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace tcezq::test {

struct RecordedBox {
    MsgIcon icon;
    QString title;
    QString text;
    bool question = false;
    QStringList options;     // the buttons of a choice
};

class RecordingDialogs : public Dialogs {
public:
    QList<RecordedBox> boxes;
    QList<bool> answers;          // consumed by askYesNo, front first
    QList<int> choices;           // consumed by choose, front first (-1 when empty: closed)
    QList<YesNoCancel> threeWay;  // consumed by askYesNoCancel (Cancel when empty)
    QStringList folders;          // consumed by chooseFolder
    int quitRequests = 0;

    void message(MsgIcon icon, const QString& title, const QString& text) override
    {
        boxes.append({icon, title, text, false, {}});
    }
    bool askYesNo(const QString& title, const QString& text, bool) override
    {
        boxes.append({MsgIcon::Question, title, text, true, {}});
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    YesNoCancel askYesNoCancel(const QString& title, const QString& text) override
    {
        boxes.append({MsgIcon::Question, title, text, true, {QStringLiteral("Sim"), QStringLiteral("Não"),
                                                             QStringLiteral("Cancelar")}});
        return threeWay.isEmpty() ? YesNoCancel::Cancel : threeWay.takeFirst();
    }
    int choose(const QString& title, const QString& text, const QStringList& options) override
    {
        boxes.append({MsgIcon::Question, title, text, true, options});
        return choices.isEmpty() ? -1 : choices.takeFirst();
    }
    QString chooseFolder(const QString& title) override
    {
        boxes.append({MsgIcon::None, title, QString(), true, {}});
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }
    void requestQuit() override { ++quitRequests; }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& b : boxes) out << b.text;
        return out;
    }
};

} // namespace tcezq::test
