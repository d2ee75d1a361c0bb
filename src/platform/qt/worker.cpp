// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/worker.h"

#include <QMetaObject>

namespace tressette {

Lavoratore::Lavoratore(EventQueue& coda)
    : coda_(coda), fila_([this](int id, std::exception_ptr errore) { finito(id, errore); }) {}

void Lavoratore::finito(int id, std::exception_ptr errore) {
    // A piece of work that failed ends the program: nothing on the window's side waits for a
    // result it never had.
    if (errore) std::rethrow_exception(errore);
    // Reported on the window's thread, which wakes from its wait; dropped if this object is
    // gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            Evento e;
            e.tipo = Evento::Tipo::LavoroFinito;
            e.id = id;
            coda_.push(std::move(e));
        },
        Qt::QueuedConnection);
}

}  // namespace tressette
