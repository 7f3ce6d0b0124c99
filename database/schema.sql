-- The delivered database of Fiduna: seven tables.
-- Declared types carry the field types the data layer returns:
--   INTEGER  Long, 32-bit                 CURRENCY  amount in ten-thousandths of a peso, an integer
--   DOUBLE   double                       DATETEXT  'YYYY-MM-DD', a real calendar date; Null = not set
--   YESNO    0/1, never Null               VARCHAR(n) / TEXT  text (at most n characters) / long text
-- Each column's CHECK is named chk_<column> (type, range, date) or len_<column> (length), so an error
-- can name the column. No registered collation or function appears here: the file must open in plain
-- SQLite tools given the key.

-- The schema's version, carried by every database made from it: raise it with every change to the
-- tables, so that scripts/install can tell an installed database made from an older schema.
PRAGMA user_version = 1;

-- One row, no key: its UPDATEs carry no WHERE and change that row.
CREATE TABLE configuracion (
  empresa VARCHAR(50)
    CONSTRAINT len_empresa CHECK (empresa IS NULL OR length(empresa) <= 50),
  ciudad VARCHAR(50)
    CONSTRAINT len_ciudad CHECK (ciudad IS NULL OR length(ciudad) <= 50),
  cuit VARCHAR(50)
    CONSTRAINT len_cuit CHECK (cuit IS NULL OR length(cuit) <= 50),
  iva VARCHAR(50)
    CONSTRAINT len_iva CHECK (iva IS NULL OR length(iva) <= 50),
  ingresosbrutos VARCHAR(50)
    CONSTRAINT len_ingresosbrutos CHECK (ingresosbrutos IS NULL OR length(ingresosbrutos) <= 50),
  domicilio VARCHAR(50)
    CONSTRAINT len_domicilio CHECK (domicilio IS NULL OR length(domicilio) <= 50),
  telefono VARCHAR(50)
    CONSTRAINT len_telefono CHECK (telefono IS NULL OR length(telefono) <= 50),
  email VARCHAR(50)
    CONSTRAINT len_email CHECK (email IS NULL OR length(email) <= 50),
  website VARCHAR(50)
    CONSTRAINT len_website CHECK (website IS NULL OR length(website) <= 50),
  horarioatencion VARCHAR(100)
    CONSTRAINT len_horarioatencion CHECK (horarioatencion IS NULL OR length(horarioatencion) <= 100),
  lugarespago VARCHAR(100)
    CONSTRAINT len_lugarespago CHECK (lugarespago IS NULL OR length(lugarespago) <= 100),
  mostrarlogotipo YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_mostrarlogotipo CHECK (mostrarlogotipo IN (0, 1)),
  aplicarmora YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_aplicarmora CHECK (aplicarmora IN (0, 1)),
  tasamora DOUBLE
    CONSTRAINT chk_tasamora CHECK (tasamora IS NULL OR typeof(tasamora) IN ('real', 'integer')),
  aplicarrecibo YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_aplicarrecibo CHECK (aplicarrecibo IN (0, 1)),
  modelofactura1 YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_modelofactura1 CHECK (modelofactura1 IN (0, 1)),
  imprimircodebar YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_imprimircodebar CHECK (imprimircodebar IN (0, 1)),
  ultimonumrecibo INTEGER
    CONSTRAINT chk_ultimonumrecibo CHECK (ultimonumrecibo IS NULL OR (typeof(ultimonumrecibo) = 'integer' AND ultimonumrecibo BETWEEN -2147483648 AND 2147483647)),
  tasafinanciacion DOUBLE
    CONSTRAINT chk_tasafinanciacion CHECK (tasafinanciacion IS NULL OR typeof(tasafinanciacion) IN ('real', 'integer')),
  formula INTEGER
    CONSTRAINT chk_formula CHECK (formula IS NULL OR (typeof(formula) = 'integer' AND formula BETWEEN -2147483648 AND 2147483647)),
  diasvencimientofinanciacion INTEGER
    CONSTRAINT chk_diasvencimientofinanciacion CHECK (diasvencimientofinanciacion IS NULL OR (typeof(diasvencimientofinanciacion) = 'integer' AND diasvencimientofinanciacion BETWEEN -2147483648 AND 2147483647)),
  aplicargastos YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_aplicargastos CHECK (aplicargastos IN (0, 1)),
  importegastosfijos CURRENCY
    CONSTRAINT chk_importegastosfijos CHECK (importegastosfijos IS NULL OR typeof(importegastosfijos) = 'integer'),
  aplicargastoscuota1 YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_aplicargastoscuota1 CHECK (aplicargastoscuota1 IN (0, 1)),
  Parrafolibredeuda TEXT,
  parrafocartareclamo TEXT,
  parrafomutuo TEXT,
  parrafolibredeudabis TEXT,
  parrafocartareclamobis TEXT,
  parrafomutuobis TEXT
);

CREATE TABLE clientes (
  Idcliente INTEGER PRIMARY KEY
    CONSTRAINT chk_Idcliente CHECK (Idcliente IS NULL OR (typeof(Idcliente) = 'integer' AND Idcliente BETWEEN -2147483648 AND 2147483647)),
  nombre VARCHAR(50)
    CONSTRAINT len_nombre CHECK (nombre IS NULL OR length(nombre) <= 50),
  apellido VARCHAR(50)
    CONSTRAINT len_apellido CHECK (apellido IS NULL OR length(apellido) <= 50),
  telefono VARCHAR(50)
    CONSTRAINT len_telefono CHECK (telefono IS NULL OR length(telefono) <= 50),
  domicilio VARCHAR(50)
    CONSTRAINT len_domicilio CHECK (domicilio IS NULL OR length(domicilio) <= 50),
  numdocumento VARCHAR(50)
    CONSTRAINT len_numdocumento CHECK (numdocumento IS NULL OR length(numdocumento) <= 50),
  nacionalidad VARCHAR(50)
    CONSTRAINT len_nacionalidad CHECK (nacionalidad IS NULL OR length(nacionalidad) <= 50),
  empresa VARCHAR(50)
    CONSTRAINT len_empresa CHECK (empresa IS NULL OR length(empresa) <= 50),
  sueldo CURRENCY
    CONSTRAINT chk_sueldo CHECK (sueldo IS NULL OR typeof(sueldo) = 'integer'),
  observaciones VARCHAR(255)
    CONSTRAINT len_observaciones CHECK (observaciones IS NULL OR length(observaciones) <= 255),
  fechanacimiento DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechanacimiento CHECK (fechanacimiento IS NULL OR (fechanacimiento GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechanacimiento)) = fechanacimiento)),
  numlegajo VARCHAR(9)
    CONSTRAINT len_numlegajo CHECK (numlegajo IS NULL OR length(numlegajo) <= 9),
  recibosueldo YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_recibosueldo CHECK (recibosueldo IN (0, 1)),
  veraz YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_veraz CHECK (veraz IN (0, 1)),
  jubilado YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_jubilado CHECK (jubilado IN (0, 1)),
  bloqueado YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_bloqueado CHECK (bloqueado IN (0, 1)),
  residencia INTEGER
    CONSTRAINT chk_residencia CHECK (residencia IS NULL OR (typeof(residencia) = 'integer' AND residencia BETWEEN -2147483648 AND 2147483647)),
  cuil VARCHAR(50)
    CONSTRAINT len_cuil CHECK (cuil IS NULL OR length(cuil) <= 50),
  facturaservicio YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_facturaservicio CHECK (facturaservicio IN (0, 1)),
  codigodescuento VARCHAR(50)
    CONSTRAINT len_codigodescuento CHECK (codigodescuento IS NULL OR length(codigodescuento) <= 50),
  numcbu VARCHAR(50)
    CONSTRAINT len_numcbu CHECK (numcbu IS NULL OR length(numcbu) <= 50),
  estadocivil VARCHAR(50)
    CONSTRAINT len_estadocivil CHECK (estadocivil IS NULL OR length(estadocivil) <= 50),
  profesion VARCHAR(50)
    CONSTRAINT len_profesion CHECK (profesion IS NULL OR length(profesion) <= 50),
  nombregarante VARCHAR(50)
    CONSTRAINT len_nombregarante CHECK (nombregarante IS NULL OR length(nombregarante) <= 50),
  apellidogarante VARCHAR(50)
    CONSTRAINT len_apellidogarante CHECK (apellidogarante IS NULL OR length(apellidogarante) <= 50),
  cuitgarante VARCHAR(50)
    CONSTRAINT len_cuitgarante CHECK (cuitgarante IS NULL OR length(cuitgarante) <= 50),
  documentogarante VARCHAR(50)
    CONSTRAINT len_documentogarante CHECK (documentogarante IS NULL OR length(documentogarante) <= 50),
  telefonogarante VARCHAR(50)
    CONSTRAINT len_telefonogarante CHECK (telefonogarante IS NULL OR length(telefonogarante) <= 50),
  domiciliogarante VARCHAR(50)
    CONSTRAINT len_domiciliogarante CHECK (domiciliogarante IS NULL OR length(domiciliogarante) <= 50),
  sueldogarante CURRENCY
    CONSTRAINT chk_sueldogarante CHECK (sueldogarante IS NULL OR typeof(sueldogarante) = 'integer'),
  verazgarante YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_verazgarante CHECK (verazgarante IN (0, 1)),
  profesiongarante VARCHAR(50)
    CONSTRAINT len_profesiongarante CHECK (profesiongarante IS NULL OR length(profesiongarante) <= 50),
  tipopropiedad VARCHAR(50)
    CONSTRAINT len_tipopropiedad CHECK (tipopropiedad IS NULL OR length(tipopropiedad) <= 50),
  catastropropiedad VARCHAR(50)
    CONSTRAINT len_catastropropiedad CHECK (catastropropiedad IS NULL OR length(catastropropiedad) <= 50),
  metrospropiedad VARCHAR(50)
    CONSTRAINT len_metrospropiedad CHECK (metrospropiedad IS NULL OR length(metrospropiedad) <= 50),
  valuacionpropiedad CURRENCY
    CONSTRAINT chk_valuacionpropiedad CHECK (valuacionpropiedad IS NULL OR typeof(valuacionpropiedad) = 'integer'),
  tipovehiculo VARCHAR(50)
    CONSTRAINT len_tipovehiculo CHECK (tipovehiculo IS NULL OR length(tipovehiculo) <= 50),
  patentevehiculo VARCHAR(50)
    CONSTRAINT len_patentevehiculo CHECK (patentevehiculo IS NULL OR length(patentevehiculo) <= 50),
  marcavehiculo VARCHAR(50)
    CONSTRAINT len_marcavehiculo CHECK (marcavehiculo IS NULL OR length(marcavehiculo) <= 50),
  modelovehiculo VARCHAR(50)
    CONSTRAINT len_modelovehiculo CHECK (modelovehiculo IS NULL OR length(modelovehiculo) <= 50),
  valuacionvehiculo CURRENCY
    CONSTRAINT chk_valuacionvehiculo CHECK (valuacionvehiculo IS NULL OR typeof(valuacionvehiculo) = 'integer'),
  bancocentral VARCHAR(50)
    CONSTRAINT len_bancocentral CHECK (bancocentral IS NULL OR length(bancocentral) <= 50),
  anses VARCHAR(50)
    CONSTRAINT len_anses CHECK (anses IS NULL OR length(anses) <= 50),
  judicial VARCHAR(50)
    CONSTRAINT len_judicial CHECK (judicial IS NULL OR length(judicial) <= 50),
  afip VARCHAR(50)
    CONSTRAINT len_afip CHECK (afip IS NULL OR length(afip) <= 50),
  domicilioempleador VARCHAR(50)
    CONSTRAINT len_domicilioempleador CHECK (domicilioempleador IS NULL OR length(domicilioempleador) <= 50),
  telefonoempleador VARCHAR(50)
    CONSTRAINT len_telefonoempleador CHECK (telefonoempleador IS NULL OR length(telefonoempleador) <= 50),
  creditomaximo CURRENCY
    CONSTRAINT chk_creditomaximo CHECK (creditomaximo IS NULL OR typeof(creditomaximo) = 'integer'),
  tipoiva VARCHAR(50)
    CONSTRAINT len_tipoiva CHECK (tipoiva IS NULL OR length(tipoiva) <= 50),
  antiguedad INTEGER
    CONSTRAINT chk_antiguedad CHECK (antiguedad IS NULL OR (typeof(antiguedad) = 'integer' AND antiguedad BETWEEN -2147483648 AND 2147483647)),
  cadciudad VARCHAR(255)
    CONSTRAINT len_cadciudad CHECK (cadciudad IS NULL OR length(cadciudad) <= 255),
  fechaalta DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechaalta CHECK (fechaalta IS NULL OR (fechaalta GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechaalta)) = fechaalta)),
  nacionalidadgarante VARCHAR(255)
    CONSTRAINT len_nacionalidadgarante CHECK (nacionalidadgarante IS NULL OR length(nacionalidadgarante) <= 255),
  tipocliente VARCHAR(255)
    CONSTRAINT len_tipocliente CHECK (tipocliente IS NULL OR length(tipocliente) <= 255)
);

-- Idcliente refers to clientes; not enforced, orphans drop out of the joins.
CREATE TABLE creditos (
  idcredito INTEGER PRIMARY KEY
    CONSTRAINT chk_idcredito CHECK (idcredito IS NULL OR (typeof(idcredito) = 'integer' AND idcredito BETWEEN -2147483648 AND 2147483647)),
  idcliente INTEGER
    CONSTRAINT chk_idcliente CHECK (idcliente IS NULL OR (typeof(idcliente) = 'integer' AND idcliente BETWEEN -2147483648 AND 2147483647)),
  tasa DOUBLE
    CONSTRAINT chk_tasa CHECK (tasa IS NULL OR typeof(tasa) IN ('real', 'integer')),
  importeafinanciar CURRENCY
    CONSTRAINT chk_importeafinanciar CHECK (importeafinanciar IS NULL OR typeof(importeafinanciar) = 'integer'),
  importefinanciado CURRENCY
    CONSTRAINT chk_importefinanciado CHECK (importefinanciado IS NULL OR typeof(importefinanciado) = 'integer'),
  importegastos CURRENCY
    CONSTRAINT chk_importegastos CHECK (importegastos IS NULL OR typeof(importegastos) = 'integer'),
  importeseguros CURRENCY
    CONSTRAINT chk_importeseguros CHECK (importeseguros IS NULL OR typeof(importeseguros) = 'integer'),
  importeimpuestos CURRENCY
    CONSTRAINT chk_importeimpuestos CHECK (importeimpuestos IS NULL OR typeof(importeimpuestos) = 'integer'),
  numcuotas INTEGER
    CONSTRAINT chk_numcuotas CHECK (numcuotas IS NULL OR (typeof(numcuotas) = 'integer' AND numcuotas BETWEEN -2147483648 AND 2147483647)),
  fechacredito DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechacredito CHECK (fechacredito IS NULL OR (fechacredito GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechacredito)) = fechacredito)),
  observaciones VARCHAR(100)
    CONSTRAINT len_observaciones CHECK (observaciones IS NULL OR length(observaciones) <= 100),
  sonpesos VARCHAR(255)
    CONSTRAINT len_sonpesos CHECK (sonpesos IS NULL OR length(sonpesos) <= 255),
  formula VARCHAR(255)
    CONSTRAINT len_formula CHECK (formula IS NULL OR length(formula) <= 255),
  importetotal CURRENCY
    CONSTRAINT chk_importetotal CHECK (importetotal IS NULL OR typeof(importetotal) = 'integer'),
  fechavencimiento1 DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechavencimiento1 CHECK (fechavencimiento1 IS NULL OR (fechavencimiento1 GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechavencimiento1)) = fechavencimiento1)),
  importecuota CURRENCY
    CONSTRAINT chk_importecuota CHECK (importecuota IS NULL OR typeof(importecuota) = 'integer'),
  moneda VARCHAR(255)
    CONSTRAINT len_moneda CHECK (moneda IS NULL OR length(moneda) <= 255),
  formulafinanciacion DOUBLE
    CONSTRAINT chk_formulafinanciacion CHECK (formulafinanciacion IS NULL OR typeof(formulafinanciacion) IN ('real', 'integer')),
  tipovencimiento VARCHAR(255)
    CONSTRAINT len_tipovencimiento CHECK (tipovencimiento IS NULL OR length(tipovencimiento) <= 255),
  fechafinalizacion DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechafinalizacion CHECK (fechafinalizacion IS NULL OR (fechafinalizacion GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechafinalizacion)) = fechafinalizacion)),
  fechabloqueo DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechabloqueo CHECK (fechabloqueo IS NULL OR (fechabloqueo GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechabloqueo)) = fechabloqueo)),
  importesellado CURRENCY NOT NULL DEFAULT 0
    CONSTRAINT chk_importesellado CHECK (importesellado IS NULL OR typeof(importesellado) = 'integer'),
  importesellados CURRENCY NOT NULL DEFAULT 0
    CONSTRAINT chk_importesellados CHECK (importesellados IS NULL OR typeof(importesellados) = 'integer'),
  importerefinanciacion CURRENCY NOT NULL DEFAULT 0
    CONSTRAINT chk_importerefinanciacion CHECK (importerefinanciacion IS NULL OR typeof(importerefinanciacion) = 'integer')
);

CREATE TABLE cuotas (
  numfactura INTEGER NOT NULL
    CONSTRAINT chk_numfactura CHECK (numfactura IS NULL OR (typeof(numfactura) = 'integer' AND numfactura BETWEEN -2147483648 AND 2147483647)),
  idcredito INTEGER NOT NULL
    CONSTRAINT chk_idcredito CHECK (idcredito IS NULL OR (typeof(idcredito) = 'integer' AND idcredito BETWEEN -2147483648 AND 2147483647)),
  numcuota INTEGER NOT NULL
    CONSTRAINT chk_numcuota CHECK (numcuota IS NULL OR (typeof(numcuota) = 'integer' AND numcuota BETWEEN -2147483648 AND 2147483647)),
  importecuota CURRENCY
    CONSTRAINT chk_importecuota CHECK (importecuota IS NULL OR typeof(importecuota) = 'integer'),
  fechavencimiento1 DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechavencimiento1 CHECK (fechavencimiento1 IS NULL OR (fechavencimiento1 GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechavencimiento1)) = fechavencimiento1)),
  fechavencimiento2 DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechavencimiento2 CHECK (fechavencimiento2 IS NULL OR (fechavencimiento2 GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechavencimiento2)) = fechavencimiento2)),
  importegastos CURRENCY
    CONSTRAINT chk_importegastos CHECK (importegastos IS NULL OR typeof(importegastos) = 'integer'),
  importeseguros CURRENCY
    CONSTRAINT chk_importeseguros CHECK (importeseguros IS NULL OR typeof(importeseguros) = 'integer'),
  importeimpuestos CURRENCY
    CONSTRAINT chk_importeimpuestos CHECK (importeimpuestos IS NULL OR typeof(importeimpuestos) = 'integer'),
  importerecargovencimiento2 CURRENCY
    CONSTRAINT chk_importerecargovencimiento2 CHECK (importerecargovencimiento2 IS NULL OR typeof(importerecargovencimiento2) = 'integer'),
  codigobarras VARCHAR(46)
    CONSTRAINT len_codigobarras CHECK (codigobarras IS NULL OR length(codigobarras) <= 46),
  importeamortizacion CURRENCY
    CONSTRAINT chk_importeamortizacion CHECK (importeamortizacion IS NULL OR typeof(importeamortizacion) = 'integer'),
  importeinteres CURRENCY
    CONSTRAINT chk_importeinteres CHECK (importeinteres IS NULL OR typeof(importeinteres) = 'integer'),
  periodo VARCHAR(6)
    CONSTRAINT len_periodo CHECK (periodo IS NULL OR length(periodo) <= 6),
  importevencimiento1 CURRENCY
    CONSTRAINT chk_importevencimiento1 CHECK (importevencimiento1 IS NULL OR typeof(importevencimiento1) = 'integer'),
  importevencimiento2 CURRENCY
    CONSTRAINT chk_importevencimiento2 CHECK (importevencimiento2 IS NULL OR typeof(importevencimiento2) = 'integer'),
  fechacobro DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechacobro CHECK (fechacobro IS NULL OR (fechacobro GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechacobro)) = fechacobro)),
  importecobrado CURRENCY
    CONSTRAINT chk_importecobrado CHECK (importecobrado IS NULL OR typeof(importecobrado) = 'integer'),
  fecharefinanciacion DATETEXT DEFAULT NULL
    CONSTRAINT chk_fecharefinanciacion CHECK (fecharefinanciacion IS NULL OR (fecharefinanciacion GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fecharefinanciacion)) = fecharefinanciacion)),
  cuotacomodin YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_cuotacomodin CHECK (cuotacomodin IN (0, 1)),
  cobrosparciales YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_cobrosparciales CHECK (cobrosparciales IN (0, 1)),
  fechacobromora DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechacobromora CHECK (fechacobromora IS NULL OR (fechacobromora GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechacobromora)) = fechacobromora)),
  importedescuentos CURRENCY NOT NULL DEFAULT 0
    CONSTRAINT chk_importedescuentos CHECK (importedescuentos IS NULL OR typeof(importedescuentos) = 'integer'),
  importerecargos CURRENCY NOT NULL DEFAULT 0
    CONSTRAINT chk_importerecargos CHECK (importerecargos IS NULL OR typeof(importerecargos) = 'integer'),
  importerefinanciacion CURRENCY NOT NULL DEFAULT 0
    CONSTRAINT chk_importerefinanciacion CHECK (importerefinanciacion IS NULL OR typeof(importerefinanciacion) = 'integer'),
  importesellados CURRENCY NOT NULL DEFAULT 0
    CONSTRAINT chk_importesellados CHECK (importesellados IS NULL OR typeof(importesellados) = 'integer'),
  PRIMARY KEY (idcredito, numcuota)
);

CREATE TABLE ingresos (
  idingreso INTEGER PRIMARY KEY
    CONSTRAINT chk_idingreso CHECK (idingreso IS NULL OR (typeof(idingreso) = 'integer' AND idingreso BETWEEN -2147483648 AND 2147483647)),
  idcredito INTEGER
    CONSTRAINT chk_idcredito CHECK (idcredito IS NULL OR (typeof(idcredito) = 'integer' AND idcredito BETWEEN -2147483648 AND 2147483647)),
  numcuota INTEGER
    CONSTRAINT chk_numcuota CHECK (numcuota IS NULL OR (typeof(numcuota) = 'integer' AND numcuota BETWEEN -2147483648 AND 2147483647)),
  fechacobro DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechacobro CHECK (fechacobro IS NULL OR (fechacobro GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechacobro)) = fechacobro)),
  importecobrado CURRENCY
    CONSTRAINT chk_importecobrado CHECK (importecobrado IS NULL OR typeof(importecobrado) = 'integer'),
  numrecibo INTEGER
    CONSTRAINT chk_numrecibo CHECK (numrecibo IS NULL OR (typeof(numrecibo) = 'integer' AND numrecibo BETWEEN -2147483648 AND 2147483647)),
  itemcomun YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_itemcomun CHECK (itemcomun IN (0, 1)),
  cobrador VARCHAR(255)
    CONSTRAINT len_cobrador CHECK (cobrador IS NULL OR length(cobrador) <= 255),
  observaciones VARCHAR(150)
    CONSTRAINT len_observaciones CHECK (observaciones IS NULL OR length(observaciones) <= 150)
);

-- Work table of the debtors query; no key, read back in insertion order.
CREATE TABLE templistadeudores (
  idcliente INTEGER
    CONSTRAINT chk_idcliente CHECK (idcliente IS NULL OR (typeof(idcliente) = 'integer' AND idcliente BETWEEN -2147483648 AND 2147483647)),
  numlegajo VARCHAR(255)
    CONSTRAINT len_numlegajo CHECK (numlegajo IS NULL OR length(numlegajo) <= 255),
  idcredito INTEGER
    CONSTRAINT chk_idcredito CHECK (idcredito IS NULL OR (typeof(idcredito) = 'integer' AND idcredito BETWEEN -2147483648 AND 2147483647)),
  fechacredito DATETEXT DEFAULT NULL
    CONSTRAINT chk_fechacredito CHECK (fechacredito IS NULL OR (fechacredito GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(julianday(fechacredito)) = fechacredito)),
  cliente VARCHAR(255)
    CONSTRAINT len_cliente CHECK (cliente IS NULL OR length(cliente) <= 255),
  cuotasenmora INTEGER
    CONSTRAINT chk_cuotasenmora CHECK (cuotasenmora IS NULL OR (typeof(cuotasenmora) = 'integer' AND cuotasenmora BETWEEN -2147483648 AND 2147483647)),
  telefono VARCHAR(255)
    CONSTRAINT len_telefono CHECK (telefono IS NULL OR length(telefono) <= 255),
  saldoenmora CURRENCY
    CONSTRAINT chk_saldoenmora CHECK (saldoenmora IS NULL OR typeof(saldoenmora) = 'integer'),
  saldocredito CURRENCY
    CONSTRAINT chk_saldocredito CHECK (saldocredito IS NULL OR typeof(saldocredito) = 'integer'),
  diasmora INTEGER
    CONSTRAINT chk_diasmora CHECK (diasmora IS NULL OR (typeof(diasmora) = 'integer' AND diasmora BETWEEN -2147483648 AND 2147483647)),
  numcuotas INTEGER
    CONSTRAINT chk_numcuotas CHECK (numcuotas IS NULL OR (typeof(numcuotas) = 'integer' AND numcuotas BETWEEN -2147483648 AND 2147483647))
);

CREATE TABLE localidades (
  IDlocalidad INTEGER PRIMARY KEY
    CONSTRAINT chk_IDlocalidad CHECK (IDlocalidad IS NULL OR (typeof(IDlocalidad) = 'integer' AND IDlocalidad BETWEEN -2147483648 AND 2147483647)),
  nombre VARCHAR(50)
    CONSTRAINT len_nombre CHECK (nombre IS NULL OR length(nombre) <= 50),
  Codigopostal VARCHAR(50)
    CONSTRAINT len_Codigopostal CHECK (Codigopostal IS NULL OR length(Codigopostal) <= 50),
  provincia VARCHAR(50)
    CONSTRAINT len_provincia CHECK (provincia IS NULL OR length(provincia) <= 50),
  predeterminada YESNO NOT NULL DEFAULT 0
    CONSTRAINT chk_predeterminada CHECK (predeterminada IN (0, 1))
);

-- Installments of one credit are served by the primary key of cuotas.
-- A coupon number must never repeat: the lookups by coupon read the first row.
CREATE UNIQUE INDEX ux_cuotas_numfactura ON cuotas (numfactura);
CREATE INDEX ix_ingresos_cuota ON ingresos (idcredito, numcuota);
CREATE INDEX ix_ingresos_numrecibo ON ingresos (numrecibo);
CREATE INDEX ix_ingresos_fechacobro ON ingresos (fechacobro);
CREATE INDEX ix_creditos_idcliente ON creditos (idcliente);
CREATE INDEX ix_clientes_numlegajo ON clientes (numlegajo);
