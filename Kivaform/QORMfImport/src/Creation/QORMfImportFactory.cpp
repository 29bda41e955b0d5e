// The entry points of the import factory: the dispatch of a selection by the interface it was selected
// under, the conversion of failures into import-creation errors, and the steps that close every creation.

#include <string_view>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/Delegation/QORIFeatureAccess.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORListMembership.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"

// A request with a link is first matched against the imports the part already has, and reaches a
// creator only when none fits; a copy without link skips that search and tests the selection by
// its own rules. Both then pick a creator from the interface name alone, run it inside Guarded,
// and pass a non-null result to Complete. The selection tests, the search and Complete run outside
// Guarded, so what they raise reaches the caller unconverted.
QOR_REGISTER(QORMfImportFactory)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORPrtCont")
    .Answers<QORIMechanicalImportFactory, QORIMfInternalImportFactory>();

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORMfImportFactory";
// Read by WalkInputLinks to get from a finished import to its input.
constexpr const char* kInputAttribute = "FromExternalSpecification";

/// A selection that a copy without link accepts: kernel geometry, a 3D element, or an access while its
/// level switch is on.
bool HoldsKernelGeometry(const QORPathElement& path) {
  // Positions count from 1, so an empty path never enters the loop and gives false.
  for (int position = path.GetSize(); position >= 1; --position)
    if (As<QORGeometry>(path.GetElement(position))) return true;
  return false;
}

// Each access kind depends on its own level switch, read at every call: the same path can be
// accepted or refused as the settings change.
bool IsCopyableSelection(const QORPathElement& source) {
  if (HoldsKernelGeometry(source) || source.Search(QORI3DGeometricalElement::IID())) return true;
  if (QORUILevelManager::BRepModePart() && source.Search(QORIFeatureAccess::IID())) return true;
  return QORUILevelManager::ZviAccessFromPub() && source.Search(QORIZviAccess::IID());
}

}  // namespace

QORIContainer_var QORMfImportFactory::Container() { return As<QORIContainer>(GetImpl()); }

QORISpecObject_var QORMfImportFactory::CreateImport(const QORPathElement* source, const char* typeName,
                                                    const QORPathElement* target, int* created) {
  // Body option 0; the option matters only for tool selections, since DispatchLinked hands it to
  // no other creator.
  return CreateImport(source, typeName, 0, target, created);
}

QORISpecObject_var QORMfImportFactory::CreateImport(const QORPathElement* source, const char* typeName, int bodyOption,
                                                    const QORPathElement* target, int* created) {
  // Set before anything can fail, so 1 alone does not prove that a feature was made: a type name
  // that matches no creator leaves 1 with a null result. Callers must test the returned feature as
  // well.
  if (created) *created = 1;
  CheckSelection(source, target, -1);
  // An import found here is returned as it stands, without the update, notification and link walk
  // of Complete.
  if (QORISpecObject_var existing = FindExistingImport(source, target)) {
    if (created) *created = 0;
    return existing;
  }
  // A null type name becomes an empty one because a string_view must not be built from a null
  // pointer; the empty name matches no list and yields a null feature.
  const QORISpecObject_var feature =
      Guarded([&] { return DispatchLinked(source, typeName ? typeName : "", bodyOption, target); });
  if (feature) Complete(feature, false);
  return feature;
}

QORISpecObject_var QORMfImportFactory::CreateImportWithoutLink(const QORPathElement* source, const char* typeName,
                                                               const QORPathElement* target, int* created) {
  // Leaves before the flag is written, so with a null or empty path the caller's value in created
  // is untouched.
  if (!source || source->IsEmpty()) return {};
  if (created) *created = 1;
  if (!IsCopyableSelection(*source)) QORMfRaiseInternal(kSource, L" Invalid Selection");
  const QORISpecObject_var feature =
      Guarded([&] { return DispatchWithoutLink(source, typeName ? typeName : "", target); });
  if (feature) Complete(feature, true);
  return feature;
}

QORISpecObject_var QORMfImportFactory::DispatchLinked(const QORPathElement* source, const char* typeName,
                                                      int bodyOption, const QORPathElement* target) {
  // No name stands in two lists, so the order of the tests does not affect the result. For
  // example, "QORCurve" fails the sketch test and goes to CreateImportFromBRep with link argument
  // 1.
  const std::string_view type(typeName);
  if (IsOneOf(type, {"QORISketch"})) return CreateImportFromGeometricalElement(source, 1, 1, target, 1);
  if (IsOneOf(type, {"QORIBRepAccess", "QORIRSur", "QORIREdge", "QORIWireREdge", "QORIBorderREdge", "QORLine",
                     "QORCurve", "QORWire", "QORPlane", "QORSurface", "QORFace", "QORShell"}))
    return CreateImportFromBRep(source, 1, target);
  if (IsOneOf(type, {"QORIGeometricalElement", "QORI3DGeometricalElement", "QORIMfZeroDimResult", "QORIMfPoint",
                     "QORIMfMonoDimResult", "QORIMfLine", "QORIMfBiDimResult", "QORIMfTriDimResult"}))
    return CreateImportFromGeometricalElement(source, 1, 1, target, 1);
  if (IsOneOf(type, {"QORIBasicTool", "QORIMechanicalTool", "QORIWFSTool"}))
    return CreateImportFromTool(source, 1, 1, target, bodyOption, 0, 0, 0, 1);
  if (IsOneOf(type, {"QORGeometry"})) return CreateImportFromGeometry(source, 1, target);
  if (IsOneOf(type, {"QORIFeatureAccess"})) return CreateImportFromFeatureAccess(source, target, 1);
  if (IsOneOf(type, {"QORIZviAccess"})) return CreateImportFromAccess(source, target, 1);
  return {};
}

// Takes fewer names than DispatchLinked, and passes 0 where that one passes 1 for the link.
// "QORCurve" or "QORIMfPoint", accepted with a link, match nothing here and give null without an
// error, while "QORINewDuplicate" is known only here.
QORISpecObject_var QORMfImportFactory::DispatchWithoutLink(const QORPathElement* source, const char* typeName,
                                                           const QORPathElement* target) {
  const std::string_view type(typeName);
  if (IsOneOf(type, {"QORIBRepAccess", "QORIRSur", "QORIREdge", "QORIRepBRepAccess"}))
    return CreateImportFromBRep(source, 0, target);
  if (IsOneOf(type, {"QORIGeometricalElement", "QORI3DGeometricalElement", "QORIMfMonoDimResult", "QORIMfZeroDimResult",
                     "QORIMfBiDimResult", "QORIMfTriDimResult", "QORISketch"}))
    return CreateImportFromGeometricalElement(source, 0, 1, target, 1);
  if (IsOneOf(type, {"QORIBasicTool"})) return CreateImportFromTool(source, 0, 1, target, 0, 0, 0, 0, 1);
  if (IsOneOf(type, {"QORINewDuplicate", "QORGeometry"})) return CreateImportFromGeometry(source, 0, target);
  if (IsOneOf(type, {"QORIFeatureAccess"})) return CreateImportFromFeatureAccess(source, target, 1);
  if (IsOneOf(type, {"QORIZviAccess"})) return CreateImportFromAccess(source, target, 1);
  return {};
}

// Runs the creation at once, so the lambdas may capture the caller's arguments by reference. Only
// QORThrown is caught; any other exception passes through.
template <class Creation>
QORISpecObject_var QORMfImportFactory::Guarded(Creation&& creation) {
  try {
    return creation();
  } catch (const QORThrown& thrown) {
    // An error that is already an import-creation error keeps its own message and parameters
    // instead of being wrapped a second time.
    if (dynamic_cast<QORMfErrImportCreation*>(thrown.Get())) thrown.Rethrow();
    // Copied into a local string before Flush, since the new error needs the text once the caught
    // one has been given up.
    const QORUnicodeString text = thrown->GetMessageText();
    thrown.Flush();
    const auto error = QORMake<QORMfErrImportCreation>(text);
    error->SetNLSParameters({text});
    QORMfRaise(QORRaiseSite::General, kSource, __LINE__, *error);
  }
}

// The update comes first, so that the notifier announces a feature that has been computed. The
// feature must not be null: both callers test it.
void QORMfImportFactory::Complete(const QORISpecObject_var& feature, bool /*dump*/) {
  feature->Update(QORBaseUnknown_var());
  if (const auto notifier = As<QORIZVNotifier>(feature)) notifier->IAmCreated();
  WalkInputLinks(feature);
}

void QORMfImportFactory::WalkInputLinks(const QORISpecObject_var& feature) {
  // The walk reaches every object that points at the input, so that each is loaded once the import is made;
  // it changes nothing in the model.
  const QORISpecAttribute_var inputAttribute = feature->GetAttribute(kInputAttribute);
  // A feature without the input attribute, or whose input is not itself a feature, ends the walk
  // quietly.
  const QORBaseUnknown_var input = inputAttribute ? inputAttribute->GetObject() : QORBaseUnknown_var();
  const auto inputFeature = As<QORISpecObject>(input);
  if (!inputFeature) return;
  for (const QORISpecAttribute_var& pointing : inputFeature->InverseAttrLink(QORISpecObject::InterfaceName(), "", ""))
    if (pointing) pointing->GetObject();
}

QORISpecObject_var QORMfImportFactory::FindExistingImport(const QORPathElement* source) {
  // Searches with no target, for callers that have only the selection.
  return FindExistingImport(source, nullptr);
}
