#pragma once
// The print protocol every opener follows: open the query, stop on an empty result (with the opener's
// message or none), make a fresh layout, hand it the rows, set its caption and members, lay it out and
// show it in the modal preview. A fault in a band hook has been reported by then and stops the print:
// a document with missing amounts is never shown.

#include "platform/dao/Dao.h"

#include <QString>
#include <functional>
#include <memory>

namespace report { class Report; class Document; }

struct PedidoImpresion {
    QString sql;
    dao::Params parametros;
    dao::ColumnTypes tipos;  // types of result columns that have no declared type
    // Opens the rows instead of the open connection (tests, or an opener with its own query).
    std::function<std::unique_ptr<dao::Recordset>()> abrir;
    // The opener's message for an empty result; none: the print stops silently.
    std::function<void()> siVacio;
    // A fresh instance of the layout.
    std::function<std::unique_ptr<report::Report>()> crear;
    // False for a layout that opens its query itself (the receipt): the rows are only checked.
    bool entregarFilas = true;
    QString caption;                 // the preview's title ("" for none)
    QString nombre;                  // the print job's name where there is no caption
    QString empresa;                 // LabelEmpresa, OpcionesSistema.empresa; null: not set
    QString titulo;                  // LabelTitulo; null: not set
    std::function<void(report::Report&)> completar;  // the layout's further members
};

// Answers true when the preview was shown (and closed). Faults of the query or of the layout's making
// propagate to the opener's own trap.
bool ImprimirConProtocolo(const PedidoImpresion& pedido);

// Lays the report out and shows it modally under its caption; false when a band hook faulted.
bool MostrarInforme(report::Report& informe);
