/*
 * Turns the database messages of a failed save into the texts the error translation would have
 * shown, so a failure message can list them. A Dialogs subclass records each message box text
 * instead of showing it, and the collector handler adds one translated entry per database message.
 */
#include "registries/RefusalReasons.h"

#include "app/Dialogs.h"

namespace tcezq {

namespace {

const QChar CR = QLatin1Char('\r');

// Keeps the texts the translation shows instead of showing them.
class TextCapture : public Dialogs {
public:
    explicit TextCapture(Dialogs& real) : real_(real) {}
    QStringList texts;

    // Only message boxes add text; every question gets its default answer or a refusal, so the
    // translation never waits on the person.
    void message(MsgIcon, const QString&, const QString& text) override { texts << text; }
    bool askYesNo(const QString&, const QString&, bool defaultYes) override { return defaultYes; }
    YesNoCancel askYesNoCancel(const QString&, const QString&) override { return YesNoCancel::Cancel; }
    int choose(const QString&, const QString&, const QStringList&) override { return -1; }
    QString chooseFolder(const QString&) override { return {}; }
    // A request to end the program still reaches the real dialogs.
    void requestQuit() override { real_.requestQuit(); }

private:
    Dialogs& real_;
};

} // namespace

RefusalReasons::RefusalReasons(Dialogs& dialogs, LockCheck lockCheck)
    : dialogs_(dialogs), lockCheck_(std::move(lockCheck))
{
}

ApplyErrorHandler RefusalReasons::collector()
{
    // The handler holds this, so it must not be called after this object is gone.
    return [this](const QString& message) { reasons_ << translated(message); };
}

QString RefusalReasons::translated(const QString& databaseMessage)
{
    if (databaseMessage == rowNotFoundMessage())
        return databaseMessage;
    TextCapture capture(dialogs_);
    ErrorTranslator(capture, lockCheck_).translate(databaseMessage);
    // Several boxes for one message, and their inner line breaks, all become CR-separated lines of
    // a single entry.
    QString text = capture.texts.join(CR);
    text.replace(QLatin1Char('\n'), CR);
    return text;
}

QString RefusalReasons::after(const QString& message) const
{
    if (reasons_.isEmpty())
        return message;
    return message + CR + reasons_.join(CR);
}

} // namespace tcezq
