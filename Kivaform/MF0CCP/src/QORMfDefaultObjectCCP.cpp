// The copy and paste of a part's icon plugs, which travel only with an object above them and are never
// extracted or removed alone.

#include "Kivaform/MF0CCP/QORMfDefaultObjectCCP.h"

#include "Host/Features/QORFormat.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORMfDefaultObjectCCP)
    .Kind(2)
    .Component("Kivaform")
    .Base("ObjectCCP_SPEC")
    .Extends("MFiconsPlug")
    .Answers<QORICutAndPastable>();

int QORMfDefaultObjectCCP::BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var&,
                                           const QORFormat* format) const {
  const QORISpecObject_var plug = GetFeature();
  if (!QORFormatIs(format, "QORPrtCont")) {
    if (plug) objects.RemoveValue(plug);
    return 0;
  }
  QORISpecObject_var father = plug ? plug->GetFather() : QORISpecObject_var();
  if (!father) return 1;
  for (; father; father = father->GetFather())
    if (objects.Locate(father)) return 1;
  objects = {};
  return 0;
}

int QORMfDefaultObjectCCP::BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var&,
                                          const QORFormat*) const {
  if (const QORISpecObject_var plug = GetFeature()) objects.RemoveValue(plug);
  return 0;
}
