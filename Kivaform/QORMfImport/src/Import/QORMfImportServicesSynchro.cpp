// Which features an import is synchronised from and onto, and what a part tells its inputs at its update.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORIZviImportCustomization.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"

namespace {

// Fills the source and target lists used to bring an import up to date, and hands a flag from a
// part to its external inputs. A source that is no tool gives one pair, the source and the import;
// a tool gives the elements or bodies of the view the import was made in, which ViewOfImport
// finds. Both lists are appended to without being emptied first, so what the caller already put
// there stays.
constexpr const char* kViewAttribute = "_View";
constexpr const char* kBridgeViewProperty = "datum_with_bridge_View";

/// The view an import of a tool was made in: its input's "_View", else for an import without input its
/// property "datum_with_bridge_View"; "3DView" by default.
QORUnicodeString ViewOfImport(const QORISpecObject_var& import) {
  const auto access = As<QORISpecAttrAccess>(import);
  const QORISpecAttrKey_var inputKey =
      access ? QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access) : QORISpecAttrKey_var();
  // An input without a set view still takes this branch, so the property is not consulted and the
  // answer is "3DView".
  if (const QORISpecObject_var input = inputKey ? access->GetSpecObject(inputKey) : QORISpecObject_var()) {
    const auto inputAccess = As<QORISpecAttrAccess>(input);
    const QORISpecAttrKey_var view = inputAccess->GetAttrKey(kViewAttribute);
    if (view && inputAccess->TestAttributeValue(view)) return inputAccess->GetString(view);
  } else if (const auto properties = As<QORIProperty>(import);
             properties && properties->HasProperty(kBridgeViewProperty)) {
    QORPropertyValue value;
    if (properties->GetProperty(kBridgeViewProperty, value) == S_OK)
      if (const auto* text = std::get_if<QORUnicodeString>(&value)) return *text;
  }
  return QORUnicodeString(L"3DView");
}

}  // namespace

HRESULT QORMfImportServices::RetrieveSourceAndTargetFeaturesToSynchronize(const QORISpecObject_var& import,
                                                                          const QORBaseUnknown_var& source,
                                                                          QORListValQORBaseUnknown_var& targets,
                                                                          QORListValQORBaseUnknown_var& sources) {
  if (!import || !source) return E_FAIL;
  if (!As<QORIMechanicalTool>(source)) {
    sources.Append(source);
    targets.Append(QORBaseUnknown_var(import));
    return S_OK;
  }
  const QORUnicodeString view = ViewOfImport(import);
  const auto toolViews = As<QORIZviImportCustomization>(source);
  // An answer of 0 takes the tool's own elements for the view, and the targets are then the
  // import's elements in that same view; an import without this interface adds no target.
  if (toolViews && toolViews->IsViewAvailable(view) == 0) {
    toolViews->ListViewElements(view, sources);
    if (const auto importViews = As<QORIZviImportCustomization>(import)) importViews->ListViewElements(view, targets);
    return S_OK;
  }
  QORListValQORBaseUnknown_var bodies;
  if (view == QORUnicodeString(L"FlatView")) {
    // The flat view reads the tool's "Unfolded" results. A tool without this interface adds no
    // source, yet the import is still added as target below.
    if (const auto request = As<QORIBodyRequest>(source))
      request->GetResultsInView(QORUnicodeString(L"Unfolded"), bodies);
  } else {
    if (const auto exporter = As<QORIMechanicalExport>(source)) exporter->ListExportedElements(bodies);
    // When nothing is exported, one null entry keeps the sources from gaining nothing.
    if (bodies.Size() == 0) bodies.Append(QORBaseUnknown_var());
  }
  // Three bodies give three sources but one target, so the lists are not matched by position here.
  for (const QORBaseUnknown_var& body : bodies) sources.Append(body);
  targets.Append(QORBaseUnknown_var(import));
  return S_OK;
}

HRESULT QORMfImportServices::ManageSynchroAtUpdate(const QORISpecObject_var& part, int& flag) {
  const auto access = As<QORISpecAttrAccess>(part);
  const QORISpecAttrKey_var key =
      access ? QORKeySetKivo::GetKeyMechanicalPartExternalPartInputs(access) : QORISpecAttrKey_var();
  const int count = key ? access->GetListSize(key) : 0;
  for (int index = 1; index <= count; ++index) {
    const QORISpecObject_var input = access->GetSpecObject(key, index);
    if (const auto marks = As<QORIMfInputPriv>(input)) marks->SetFollowImportActivity(flag);
    // The inputs share the caller's flag by address: a value written there by one input is what
    // the next input and the caller see.
    if (const auto behaviour = As<QORIMfInput>(input)) behaviour->ChangeActivity(&flag);
  }
  return S_OK;
}
