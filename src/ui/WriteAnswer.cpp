/*
 * Runs one write of a data class and turns its answer, together with any refusal the books
 * recorded, into the text the clerk reads. sendToBooks builds the WriteAnswer; showAnswer shows it
 * and, on a refusal, hands the refusal to focusNamedBox so the clerk lands on a box to correct.
 */
#include "WriteAnswer.h"

#include "data/DataClass.h"
#include "uicore/UiServices.h"

#include <QWidget>

namespace orv {

WriteAnswer sendToBooks(const std::function<QString()>& writer, const QString& namedCause, bool reasonFirst) {
    // The refusal is cleared before the writer runs so that one left by an earlier write is not
    // read as this one's, and cleared after so that the next write starts clean.
    DataClass::forgetRefusal();
    WriteAnswer answer{writer(), DataClass::lastRefusal()};
    DataClass::forgetRefusal();
    if (!answer.refusal || answer.refusal->sentence.isEmpty())
        return answer;
    // Say namedCause is "already Exist" and the refusal's cause differs: the failure text would
    // name the wrong cause, so it is replaced by the refusal's sentence alone.
    if (!namedCause.isEmpty() && answer.refusal->cause != namedCause)
        answer.text = answer.refusal->sentence;
    else if (namedCause.isEmpty() && reasonFirst)
        answer.text = answer.refusal->sentence + QLatin1Char('\n') + answer.text;
    else
        answer.text += QLatin1Char('\n') + answer.refusal->sentence;
    return answer;
}

bool showAnswer(QWidget* window, const WriteAnswer& answer, const std::vector<FieldBox>& boxes) {
    UiServices& ui = UiServices::current();
    ui.setPointer(window, Pointer::Arrow);
    ui.message(answer.text);
    if (answer.refused()) {
        // Nothing changed in the books: the clerk corrects what was typed.
        focusNamedBox(*answer.refusal, boxes);
        return false;
    }
    return true;
}

// The refusal's fields form the outer loop, so the first named field that has a usable box wins,
// not the first box listed. Null or disabled boxes are skipped, and names match without regard to
// case.
bool focusNamedBox(const Refusal& refusal, const std::vector<FieldBox>& boxes) {
    for (const QString& field : refusal.fields) {
        for (const auto& [name, box] : boxes) {
            if (box && name.compare(field, Qt::CaseInsensitive) == 0 && box->isEnabled()) {
                box->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return false;
}

} // namespace orv
