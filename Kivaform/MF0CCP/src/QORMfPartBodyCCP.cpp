// The copy and paste of geometrical sets, bodies and parts.

#include "Kivaform/MF0CCP/QORMfPartBodyCCP.h"

#include "Host/Features/QORFormat.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0CCP/src/QORMfBodyCCPNames.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"

// Decides which objects a copy or cut of a geometrical set, a body or a part takes along. The
// caller passes a list that each BoundaryExtract rewrites in place or leaves alone, and the format
// picks the case. The set and the body hand over to the shared QORMfBodyCCP::BoundaryExtract, the
// set only when the format is not kPrtResult. The part settles its own list and swaps itself for
// its product under kProdCont.
QOR_REGISTER(QORMfOpenBodyCCP)
    .Kind(2)
    .Component("Kivaform")
    .Base("ObjectCCP_SPEC")
    .Extends("WFSTool")
    .Answers<QORICutAndPastable>();
QOR_REGISTER(QORMfPartBodyCCP)
    .Kind(2)
    .Component("Kivaform")
    .Base("ObjectCCP_SPEC")
    .Extends("MechanicalTool", "HybridBody")
    .Answers<QORICutAndPastable>();
QOR_REGISTER(QORMfPartCCP)
    .Kind(2)
    .Component("Kivaform")
    .Base("ObjectCCP_SPEC")
    .Extends("MechanicalPart")
    .Answers<QORICutAndPastable>();

using namespace QORMfBodyCCPNames;

QORHandle<QORMfOpenBodyCCP> QORMfOpenBodyCCP::CreateItself() { return QORMake<QORMfOpenBodyCCP>(); }
QORHandle<QORMfPartBodyCCP> QORMfPartBodyCCP::CreateItself() { return QORMake<QORMfPartBodyCCP>(); }
QORHandle<QORMfPartCCP> QORMfPartCCP::CreateItself() { return QORMake<QORMfPartCCP>(); }

int QORMfOpenBodyCCP::BoundaryExtract(QORListValQORBaseUnknown_var& objects,
                                      const QORListValQORBaseUnknown_var& already, const QORFormat* format) const {
  if (!QORFormatIs(format, kPrtResult)) return QORMfBodyCCP::BoundaryExtract(objects, already, format);
  const QORISpecObject_var set = GetFeature();
  // A set is copied with a link only from a clipboard, where the list is already what it takes along.
  if (set && IsClipboard(set->GetFeatContainer())) return 1;
  // Outside a clipboard, or when there is no feature, the caller's list comes back empty with
  // result 0.
  objects.RemoveAll();
  return 0;
}

int QORMfPartBodyCCP::BoundaryExtract(QORListValQORBaseUnknown_var& objects,
                                      const QORListValQORBaseUnknown_var& already, const QORFormat* format) const {
  return QORMfBodyCCP::BoundaryExtract(objects, already, format);
}

int QORMfPartCCP::BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var&,
                                  const QORFormat* format) const {
  if (!QORFormatIs(format, kProdCont)) {
    objects.RemoveAll();
    return 0;
  }
  const QORISpecObject_var feature = GetFeature();
  const auto part = feature ? As<QORIPrtPart>(feature) : QORIPrtPart_var();
  const auto product = part ? QORZvrGetProductsFromPart(part) : QORIProduct_var();
  // The whole list gives way to the product, so {part, sketch} comes back as {product}. If the
  // feature, the part or the product cannot be reached, the list stays as it came and the result
  // is still 1.
  if (const auto asFeature = product ? As<QORISpecObject>(product) : QORISpecObject_var()) {
    objects.RemoveAll();
    objects.Append(QORBaseUnknown_var(asFeature));
  }
  return 1;
}

int QORMfPartCCP::BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var&,
                                 const QORFormat*) const {
  // Only the part's own feature leaves the list; other entries stay for the caller.
  if (const QORISpecObject_var feature = GetFeature()) objects.RemoveValue(QORBaseUnknown_var(feature));
  return 0;
}
