#pragma once
// A disk that fails on request, for the data layer's tests. While an object of this class lives, the
// engine's default file layer is a wrapper around the real one that passes every call through, except
// the n-th write or the n-th sync counted from armar(), which answers an I/O error without doing
// anything. Databases opened while it is the default go through it (open them after constructing it).
//
//   DiscoConFallos disco;
//   BaseDatosDePrueba bd;
//   disco.armar(DiscoConFallos::Sincronizacion, 3);   // the third sync from now fails, once
//   ... the save under test ...
//   if (!disco.disparo()) { /* the save needed fewer than three syncs */ }

class DiscoConFallos {
public:
    enum Operacion { Escritura, Sincronizacion };

    DiscoConFallos();
    ~DiscoConFallos();
    DiscoConFallos(const DiscoConFallos&) = delete;
    DiscoConFallos& operator=(const DiscoConFallos&) = delete;

    // Counts the operations of that kind from now on; the n-th fails (n from 1), later ones succeed.
    void armar(Operacion operacion, int n);
    void desarmar();
    // The armed fault happened.
    bool disparo() const;
    // Operations of the armed kind seen since armar().
    int cuenta() const;
};
