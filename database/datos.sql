-- The rows delivered with the database: the options row and a few cities.

-- Every field the options loader converts is set: receipts on, late interest off (rate 0),
-- financing rate 0, formula 1, monthly due dates (30), no fixed expenses, coupon model 1,
-- next receipt number 1, logo on. The note texts use the tags the printing replaces.
INSERT INTO configuracion (
  empresa, ciudad, cuit, iva, ingresosbrutos, domicilio, telefono, email, website,
  horarioatencion, lugarespago,
  mostrarlogotipo, aplicarmora, tasamora, aplicarrecibo, modelofactura1, imprimircodebar,
  ultimonumrecibo, tasafinanciacion, formula, diasvencimientofinanciacion,
  aplicargastos, importegastosfijos, aplicargastoscuota1,
  Parrafolibredeuda, parrafocartareclamo, parrafomutuo,
  parrafolibredeudabis, parrafocartareclamobis, parrafomutuobis)
VALUES (
  '', '', '', '', '', '', '', '', '',
  '', '',
  1, 0, 0.0, 1, 1, 0,
  1, 0.0, 1, 30,
  0, 0, 0,
  'Se deja constancia de que [NOMBRECLIENTE], DNI [DOCUMENTOCLIENTE], con domicilio en [DOMICILIOCLIENTE], [CIUDADCLIENTE], no registra deuda alguna con esta empresa a la fecha. Se extiende el presente certificado en [DOMICILIOEMPRESA], [CIUDADEMPRESA], el [FECHA].',
  'Sr./Sra. [NOMBRECLIENTE], [DOMICILIOCLIENTE], [CIUDADCLIENTE]: nos dirigimos a usted para informarle que registra una deuda vencida de $ [IMPORTEDEUDA]. Le solicitamos regularizarla a la brevedad en nuestras oficinas de [DOMICILIOEMPRESA], [CIUDADEMPRESA]. [CIUDADEMPRESA], [FECHA].',
  'En [CIUDADEMPRESA], el [FECHA], yo, [NOMBRECLIENTE], DNI [DOCUMENTOCLIENTE], con domicilio en [DOMICILIOCLIENTE], [CIUDADCLIENTE], reconozco haber recibido en préstamo la suma de $ [IMPORTEPRESTAMO] y me obligo a pagar sin protesto a la orden del acreedor, en su domicilio de [DOMICILIOEMPRESA], [CIUDADEMPRESA], la suma total de $ [TOTALCREDITO] en [CANTCUOTAS] cuotas consecutivas de $ [IMPORTECUOTA] cada una, la primera con vencimiento el [PRIMERVENCIMIENTO] y las siguientes en los vencimientos pactados. La falta de pago de una cuota a su vencimiento producirá la mora de pleno derecho y hará exigible la totalidad de lo adeudado.',
  'Se deja constancia de que [NOMBRECLIENTE], DNI [DOCUMENTOCLIENTE], con domicilio en [DOMICILIOCLIENTE], [CIUDADCLIENTE], no registra deuda alguna con esta empresa a la fecha. Se extiende el presente certificado en [DOMICILIOEMPRESA], [CIUDADEMPRESA], el [FECHA].',
  'Sr./Sra. [NOMBRECLIENTE], [DOMICILIOCLIENTE], [CIUDADCLIENTE]: nos dirigimos a usted para informarle que registra una deuda vencida de $ [IMPORTEDEUDA]. Le solicitamos regularizarla a la brevedad en nuestras oficinas de [DOMICILIOEMPRESA], [CIUDADEMPRESA]. [CIUDADEMPRESA], [FECHA].',
  'En [CIUDADEMPRESA], el [FECHA], yo, [NOMBRECLIENTE], DNI [DOCUMENTOCLIENTE], con domicilio en [DOMICILIOCLIENTE], [CIUDADCLIENTE], reconozco haber recibido en préstamo la suma de $ [IMPORTEPRESTAMO] y me obligo a pagar sin protesto a la orden del acreedor, en su domicilio de [DOMICILIOEMPRESA], [CIUDADEMPRESA], la suma total de $ [TOTALCREDITO] en [CANTCUOTAS] cuotas consecutivas de $ [IMPORTECUOTA] cada una, la primera con vencimiento el [PRIMERVENCIMIENTO] y las siguientes en los vencimientos pactados. La falta de pago de una cuota a su vencimiento producirá la mora de pleno derecho y hará exigible la totalidad de lo adeudado.');

-- The four cities of the client register's list first, then a few others.
INSERT INTO localidades (IDlocalidad, nombre, Codigopostal, provincia, predeterminada) VALUES
  (1, 'NORVENTO', '', '', 1),
  (2, 'BUENOS AIRES', '1000', 'BUENOS AIRES', 0),
  (3, 'CORDOBA', '5000', 'CORDOBA', 0),
  (4, 'ROSARIO', '2000', 'SANTA FE', 0),
  (5, 'MENDOZA', '5500', 'MENDOZA', 0),
  (6, 'LA PLATA', '1900', 'BUENOS AIRES', 0),
  (7, 'SAN MIGUEL DE TUCUMAN', '4000', 'TUCUMAN', 0),
  (8, 'SANTA FE', '3000', 'SANTA FE', 0),
  (9, 'SALTA', '4400', 'SALTA', 0),
  (10, 'NEUQUEN', '8300', 'NEUQUEN', 0);
