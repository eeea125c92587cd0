/*
 * Keeps an image of each form instead of printing, and returns a preset result.
 */
#include "fakes/Fakes.h"

#include <QWidget>

namespace zefro::test {

bool FakeFormPrinter::print(QWidget& form)
{
    printed.push_back(form.grab().toImage());
    return succeed;
}

} // namespace zefro::test
