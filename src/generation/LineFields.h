#pragma once
// The checked fields of one record line. A writer makes one LineFields for each line
// it is about to write (before writeLine, so the line's number is the file's current
// sequence) and builds the line's text and amount fields through it. Each field comes
// back exactly as wide as the layout says, and whatever had to be changed on the way
// from the accounting data is written to the file's error log, with code 4:
//   "Registro:" + record + " Sequência:" + line + " Erro:4 Descrição do Erro:
//    Informação do Registro Inválida(Campo:" + field name + what was found + ")"
// where what was found is " COM CARACTERE DE CONTROLE" (each control character,
// CR and LF included, became a blank), " COM MAIS DE " + width + " CARACTERES" (the
// text was cut to the field) or " FORA DO TAMANHO DO CAMPO" (an amount whose digits
// do not fit; the field is written all 9s, after a "-" when negative, so that no
// amount with wrong digits reaches the file and the field cannot pass for a real
// figure or a zero).
#include "generation/Money.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <initializer_list>

namespace tcezq {

class SubmissionFile;

class LineFields {
public:
    LineFields(SubmissionFile& file, QString record);
    // For a file that numbers its lines with its own counter.
    LineFields(SubmissionFile& file, QString record, qint64 sequence);

    // A text field: control characters become blanks, a longer text is cut to width
    // (both logged), a shorter one is filled with blanks.
    QString text(const QString& value, const QString& name, int width);
    // A text the layout itself shortens to its first width characters (a description
    // written in part): the cut is not logged, control characters still are.
    QString leading(const QString& value, const QString& name, int width);
    // An amount in cents, zero-filled on the left, "-" first when negative.
    QString money(Money amount, const QString& name, int width);
    // The same for a total: one that left the range of the cent counter does not fit.
    QString money(const MoneySum& sum, const QString& name, int width);
    // The same for a query value (NULL is zero). A value that cannot be read as an
    // amount is logged as not fitting its field.
    QString money(const QVariant& value, const QString& name, int width);
    // A number written as fitNumber writes it (zero-filled on the left); more digits
    // than the field holds are logged as not fitting and written as an amount is.
    QString digits(const QString& value, const QString& name, int width);
    // A code of exactly width characters: an empty code becomes blanks and is logged
    // as an empty field (code 1); a longer one is cut and logged.
    QString code(const QString& value, const QString& name, int width);
    // One of the texts allowed (a code of the layout's table): an empty value is
    // logged as an empty field (code 1), any other value outside the table as
    // name + " COM VALOR INVÁLIDO" (code 4); both become blanks, so that the fields
    // after it stay in place.
    QString choice(const QString& value, const QString& name, int width, std::initializer_list<const char*> allowed);

    qint64 sequence() const { return seq_; }

private:
    QString clean(const QString& value, const QString& name);
    void log(const QString& field, int code = 4);

    SubmissionFile& file_;
    QString record_;
    qint64 seq_;
};

// The fields of a line joined in order. The elements of a braced list are evaluated
// from left to right (the operands of a chain of "+" are not), so the log lines of a
// line's fields come in the order of the fields.
QString fieldsInOrder(std::initializer_list<QString> fields);

// The field filled with 9s ("-" first when negative) written in place of an amount
// that does not fit its field.
QString overflowField(bool negative, int width);

} // namespace tcezq
