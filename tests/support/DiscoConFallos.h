#pragma once
// A disk that fails on request, for the data layer's tests. While an object of this class lives, the
// engine's default file layer is a wrapper around the real one that passes every call through, except
// the n-th read, write or sync counted from armar(), which answers an error (an I/O error of its kind
// unless told another) without doing anything. Databases opened while it is the default go through it (open them after constructing it).
//
//   DiscoConFallos disco;
//   BaseDatosDePrueba bd;
//   disco.armar(DiscoConFallos::Sincronizacion, 3);   // the third sync from now fails, once
//   ... the save under test ...
//   if (!disco.disparo()) { /* the save needed fewer than three syncs */ }

class DiscoConFallos {
public:
    enum Operacion { Escritura, Sincronizacion, Lectura };

    DiscoConFallos();
    ~DiscoConFallos();
    DiscoConFallos(const DiscoConFallos&) = delete;
    DiscoConFallos& operator=(const DiscoConFallos&) = delete;

    // Counts the operations of that kind from now on; the n-th fails (n from 1) with `codigo` (0: the
    // engine's I/O error of that kind, such as SQLITE_IOERR_WRITE), later ones succeed.
    void armar(Operacion operacion, int n, int codigo = 0);
    void desarmar();
    // The armed fault happened.
    bool disparo() const;
    // Operations of the armed kind seen since armar().
    int cuenta() const;
};

// A fixture's first base, so the failing disk is in place before the fixture's database opens:
//   class ClientesConDisco : public ConDiscoConFallos, public ClientesDePrueba {};
struct ConDiscoConFallos {
    DiscoConFallos disco;
};
