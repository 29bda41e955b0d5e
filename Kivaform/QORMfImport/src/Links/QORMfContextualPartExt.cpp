// The imports of a part of an assembly, the parts they come from and the products through which they are
// reached, so that an import that would make a part its own ancestor can be refused.

#include "Kivaform/QORMfImport/QORMfContextualPartExt.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Update/QORIPartition.h"
#include "Host/Product/QORPrdStructure.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"

// Walks from a part to the imports it holds, and from those to the parts and products they draw
// on. The precondition lets the extension answer only for a part whose product has instances.
// ListContextualImports reads the part's list of external inputs; the other two methods each call
// it and follow the imports one step further. The list is read again on each call, so an answer
// reflects the part as it is then.
QOR_REGISTER(QORMfContextualPartExt)
    .Kind(2)
    .Component("Kivaform")
    .Extends("MechanicalPart")
    .AnswersWhen<QORIMfContextualPart>(QORMfContextualPartPreCond);

namespace {}  // namespace

// A null object, an interface other than these two, or a part without a product gives 0.
int QORMfContextualPartPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!object || (iid != QORIMfContextualPart::IID() && iid != QORIPartition::IID())) return 0;
  const QORIProduct_var product = QORZvrGetProductsFromPart(As<QORIPrtPart>(QORBaseUnknown_var(object)));
  return product && PrdGetInstanceCount(product) != 0 ? 1 : 0;
}

HRESULT QORMfContextualPartExt::ListContextualImports(QORListValQORISpecObject_var& imports) {
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  const QORISpecAttrKey_var key =
      access ? QORKeySetKivo::GetKeyMechanicalPartExternalPartInputs(access) : QORISpecAttrKey_var();
  // Without access or key the count is 0: the loop is skipped and the method still returns S_OK
  // with nothing added. Positions run from 1 to count.
  const int count = key ? access->GetListSize(key) : 0;
  for (int index = 1; index <= count; ++index) {
    const QORISpecObject_var input = access->GetSpecObject(key, index);
    if (!input || !As<QORIMfInput>(input)) continue;
    const auto extension = As<QORMfInputExt>(input);
    const QORIMechanicalImportInternal_var import =
        extension ? extension->GetImport() : QORIMechanicalImportInternal_var();
    if (const auto feature = import ? As<QORISpecObject>(import) : QORISpecObject_var()) imports.Append(feature);
  }
  return S_OK;
}

HRESULT QORMfContextualPartExt::ListSourceParts(QORListValQORISpecObject_var& parts) {
  QORListValQORISpecObject_var imports;
  ListContextualImports(imports);
  for (const QORISpecObject_var& import : imports) {
    const auto internal = As<QORIMechanicalImportInternal>(import);
    const QORISpecObject_var selected = internal ? internal->GetSelectedFeatureInSourceProduct() : QORISpecObject_var();
    if (const QORISpecObject_var part = PartOf(selected)) parts.Append(part);
  }
  // Two imports from part A and one from part B append A, A, B, which leaves A and B. The list is
  // not emptied first, so entries the caller passed in take part too.
  parts.RemoveDuplicates();
  return S_OK;
}

HRESULT QORMfContextualPartExt::ListSourceProducts(QORListValQORBaseUnknown_var& products) {
  QORListValQORISpecObject_var imports;
  ListContextualImports(imports);
  for (const QORISpecObject_var& import : imports) {
    const auto internal = As<QORIMechanicalImportInternal>(import);
    // An import whose relay feature is not a connector leads to no product here and is skipped
    // without an error.
    const auto connector = internal ? As<QORIConnector>(internal->GetRelayFeature()) : QORIConnector_var();
    if (const QORIConnectable_var product = connector ? connector->GetConnectable() : QORIConnectable_var())
      products.Append(QORBaseUnknown_var(product));
  }
  products.RemoveDuplicates();
  return S_OK;
}
