#pragma once
// What an update error keeps in a saved document beyond its message: its error string, its diagnostic and
// whether it reports a cycle. The feature that holds it is its associated feature again once it is read;
// its sick features are not kept, since the features they name may not be read yet.

#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"

class QORMfErrUpdateStorage {
 public:
  static void Write(const QORMfErrUpdate& error, QORStreamWriter& out);
  static void Read(QORMfErrUpdate& error, QORStreamReader& in, const QORISpecObject_var& holder);
};
