#pragma once
// A fresh database for one test: a temporary program folder (database/, imagenes/, AYUDA/, fiduna.ini)
// with database/fiduna.mdb built from database/schema.sql, opened through the data layer as the
// program opens it, in BaseDatos / EspacioTrabajo / RutaBaseDatos. The destructor closes it, clears
// the globals and restores the program folder.
//
//   BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);   // with the delivered rows
//   bd.insertar("clientes", {{"Idcliente", 1}, {"apellido", "PEREZ"}});
//   EXPECT_EQ(bd.contar("clientes"), 1);

#include "core/datos/Conexion.h"
#include "platform/dao/Dao.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class BaseDatosDePrueba {
public:
    enum Contenido { SoloTablas, ConDatos };
    enum Apertura { Abierta, Cerrada };  // Cerrada: the files only, for tests of the opening itself

    explicit BaseDatosDePrueba(Contenido contenido = SoloTablas, Apertura apertura = Abierta);
    ~BaseDatosDePrueba();
    BaseDatosDePrueba(const BaseDatosDePrueba&) = delete;
    BaseDatosDePrueba& operator=(const BaseDatosDePrueba&) = delete;

    QString carpeta() const { return dir_.path(); }
    QString rutaBase() const;   // <carpeta>/database/fiduna.mdb
    QString rutaAjustes() const;  // <carpeta>/fiduna.ini
    static QString clave();     // the password the fixture keys the file with

    // Opens it into the globals (after Cerrada, or after cerrar()); closes it again.
    void abrir();
    void cerrar();

    // Runs SQL text of one or more statements as it stands (fixture rows, not values from outside).
    void ejecutar(const QString& sql);
    // INSERT INTO tabla (columns...) VALUES (bound values...), into the open connection.
    static void insertar(const QString& tabla, const dao::Params& valores);
    std::unique_ptr<dao::Recordset> consultar(const QString& sql, const dao::Params& params = {},
                                              const dao::ColumnTypes& tipos = {});
    int contar(const QString& tabla);

private:
    QTemporaryDir dir_;
    QString carpetaAnterior_;
};
