// The solid check, of how the solid features of each body are chained through their plugs, and the
// surfacic check, of surfaces that take input plugs or stay deactivated without result.

#include <vector>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrChecks/QORZvrSolidCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSurfacicCheck.h"

namespace {

// Both checks take their texts from this catalog, by the key handed to AddFinding, so a key
// renamed in the code must be renamed in the catalog too.
constexpr const char* kCatalog = "QORZvrModelCheck";

/// Visible features that keep a hidden feature in the solid check.
constexpr const char* kFunctionalTypes[] = {"FunctionalBody", "MainFunctionalSetSolid", "MainFunctionalSetWFSGeom",
                                            "MainFunctionalSet       "};
/// Master features whose features the solid check leaves alone.
constexpr const char* kMasterTypes[] = {
    "TWB_NewRoot",  "TwbRoot",         "QORTWB_RectPattern", "QORTWB_CircPattern", "QORTWB_UserPattern",
    "QORTw_Hole3D", "QORTw_Translate", "QORTw_Rotate",       "QORTw_Symmetry",     "QORTw_AxisToAxis"};

// N is deduced from the table, so types can be added to either table without keeping a count.
template <std::size_t N>
bool IsOfOneOf(const QORISpecObject_var& feature, const char* const (&types)[N]) {
  // A null feature matches no type. IsExcludedFromCheck relies on this for a missing
  // representative and for a missing master.
  if (!feature) return false;
  for (const char* type : types)
    if (feature->IsSubTypeOf(type)) return true;
  return false;
}

// Goes from the object to its feature, then to the container and its part; a step that is missing
// gives null, and Run then saves nothing.
QORISpecObject_var PartFeatureOf(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return {};
  const auto container = As<QORIPrtContainer>(feature->GetFeatContainer());
  return container ? container->GetPart() : QORISpecObject_var();
}

/// The part alone stands for its components that answer the interface; otherwise the objects are walked.
QORListValQORBaseUnknown_var ElementsToWalk(const QORListValQORBaseUnknown_var& objects, const char* interfaceName,
                                            QORISpecObject_var& part) {
  // Lists count from 1. The part is set from the first object even when the objects themselves are
  // walked, because Run needs it for saving.
  part = objects.IsEmpty() ? QORISpecObject_var() : PartFeatureOf(objects[1]);
  // Both sides are converted to the same base interface, so that the comparison is about the
  // object and not about the interface it was reached through.
  if (objects.Size() != 1 || !part || As<QORBaseUnknown>(part) != As<QORBaseUnknown>(objects[1])) return objects;
  QORListValQORBaseUnknown_var elements;
  for (const QORISpecObject_var& component : part->ListComponentsTree(interfaceName))
    elements.Append(As<QORBaseUnknown>(component));
  // A component listed twice would otherwise be checked twice and its findings repeated.
  elements.RemoveDuplicates();
  return elements;
}

void AddFinding(const char* key, QORZvrCheckInvalidity::Level level, bool fixable, const QORBaseUnknown_var& feature,
                QORListValQORZvrCheckInvalidity& findings) {
  const QORUnicodeString name = QORZvrCheckFeatureName(feature);
  QORZvrCheckInvalidity finding(level, QORMsgCatalog::BuildMessage(kCatalog, key, &name, 1, QORUnicodeString()),
                                feature);
  if (fixable) finding.SetFixableStatus(true);
  findings.Append(finding);
}

/// Reads plugs; an error of the host's error class is flushed and leaves the lists empty.
template <class Read>
void GuardedPlugs(QORListValQORISpecAttribute_var& first, QORListValQORISpecAttribute_var& second, Read&& read) {
  try {
    read();
  } catch (const QORThrown& thrown) {
    // Only host errors are absorbed; any other error goes on to the caller.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    // A read may fail after filling part of a list. Emptying both keeps half-read plugs from being
    // compared.
    first.RemoveAll();
    second.RemoveAll();
  }
}

// The plugs must not be null; both callers test that first. The second list only fills the
// parameter that GuardedPlugs requires.
QORListValQORISpecAttribute_var InPlugsOf(const QORIShapeInOutPlugs_var& plugs) {
  QORListValQORISpecAttribute_var in, unused;
  GuardedPlugs(in, unused, [&] { plugs->GetInPlugs(in); });
  return in;
}

// SUCCEEDED holds for every code that is not negative, so an answer of 1 counts as yes, just like
// S_OK.
bool Succeeds(HRESULT answer) { return SUCCEEDED(answer); }

/// The features of the body's ordered list, in order.
QORListValQORBaseUnknown_var OrderedFeatures(const QORBaseUnknown_var& body) {
  QORListValQORBaseUnknown_var features;
  const auto access = As<QORISpecAttrAccess>(body);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, "_FtrList");
  if (!key) return features;
  const int count = access->GetListSize(key);
  for (int index = 1; index <= count; ++index) features.Append(As<QORBaseUnknown>(access->GetSpecObject(key, index)));
  return features;
}

/// The next feature after `position` that gives out a solid.
QORBaseUnknown_var NextSolid(const QORListValQORBaseUnknown_var& features, int position) {
  // Starts just behind the given position, so the last feature has no successor and gets null.
  for (int index = position + 1; index <= features.Size(); ++index)
    if (As<QORIShapeInOutAccess>(features[index]) && IsASolid(features[index])) return features[index];
  return {};
}

// Level 0 means no filtering. The result can be overwritten without a test because both callers
// pass only 1 or S_OK, never a failure that would have to survive.
void FinishRun(QORZvrCheckInvalidity::Level level, QORListValQORZvrCheckInvalidity& findings, HRESULT& result) {
  if (level != 0 && QORZvrCheckFilterInvalidities(level, findings) == 0) result = S_OK;
}

}  // namespace

// A null feature is excluded. A hidden one is excluded unless its visible representative is of a
// functional type; one that stays, or whose status can't be read, is still tested by its master
// feature.
bool QORZvrSolidCheck::IsExcludedFromCheck(const QORBaseUnknown_var& feature) {
  if (!feature) return true;
  if (const auto visible = As<QORISpecVisible>(feature)) {
    int status = 0;
    if (SUCCEEDED(visible->GetVisibleStatus(nullptr, status)) && status == 1) {
      QORBaseUnknown_var shown;
      visible->GetVisibleRepresentative(nullptr, shown);
      if (!IsOfOneOf(As<QORISpecObject>(shown), kFunctionalTypes)) return true;
    }
  }
  const auto spec = As<QORISpecObject>(feature);
  return spec && IsOfOneOf(QORMfBRepServices::GetMasterFeature(spec), kMasterTypes);
}

// Walks each body once and compares neighbours: with solids S1, S2, S3 it tests S1's own inputs,
// then the link S1 to S2, then S2 to S3. A bad link is reported on the later feature, whose input
// is at fault.
HRESULT QORZvrSolidCheck::Run() {
  const int before = findings_.Size();
  QORISpecObject_var part;
  for (const QORBaseUnknown_var& body : ElementsToWalk(objects_, "QORIMechanicalTool", part)) {
    if (!As<QORIMechanicalTool>(body)) continue;
    const bool toolBody = body->Identity()->IsAKindOf("TwbTool") != 0;
    const QORListValQORBaseUnknown_var features = OrderedFeatures(body);
    bool firstSolid = true;
    for (int position = 1; position <= features.Size(); ++position) {
      const QORBaseUnknown_var& feature = features[position];
      const auto behavior = As<QORIMf3DBehavior>(feature);
      // A solid datum may only come before the first plugged solid feature.
      if (behavior && !firstSolid && Succeeds(behavior->IsASolid()) && Succeeds(behavior->IsADatum())) {
        AddFinding("DatumSolidNotFirstSolidInSet", 2, false, feature, findings_);
        // A misplaced datum is not compared with its successor, but the solid before it may still
        // be compared with the datum.
        continue;
      }
      if (!As<QORIShapeInOutAccess>(feature) || !behavior || !Succeeds(behavior->IsASolid())) continue;
      // The first plugged solid feature takes no input.
      const auto plugs = As<QORIShapeInOutPlugs>(feature);
      const bool first = plugs && firstSolid;
      // Cleared before the exclusion tests on purpose: an excluded first solid still counts as the
      // first. Otherwise the second solid would be taken for it and its rightful input reported.
      if (first) firstSolid = false;
      if (first && !toolBody && !IsExcludedFromCheck(feature))
        for (const QORISpecAttribute_var& in : InPlugsOf(plugs))
          if (in && in->IsValuated()) AddFinding("FirstFeatureSetPlugIn", 2, true, feature, findings_);
      // The next solid feature takes its input from this one's output.
      const QORBaseUnknown_var next = NextSolid(features, position);
      const auto nextPlugs = As<QORIShapeInOutPlugs>(next);
      // An excluded successor is not skipped over: the link is left untested, and no later solid
      // is tried in its place.
      if (!next || IsExcludedFromCheck(next) || !plugs || !nextPlugs) continue;
      QORListValQORISpecAttribute_var inputs, outputs;
      GuardedPlugs(inputs, outputs, [&] { plugs->GetInOutPlugsWith(As<QORISpecObject>(next), inputs, outputs); });
      // The lists are read in pairs, so different sizes can't be matched. Empty lists also cover a
      // failed read.
      if (inputs.IsEmpty() || inputs.Size() != outputs.Size()) continue;
      // Input i must be connected to output i. With inputs a, b and outputs x, y, an unset a gives
      // "DevaluatedPlugIn", and b connected to x instead of y gives "SolidPlug".
      for (int index = 1; index <= inputs.Size(); ++index) {
        const QORISpecAttribute_var& in = inputs[index];
        if (!in || !in->IsValuated())
          AddFinding("DevaluatedPlugIn", 2, true, next, findings_);
        else if (in->GetConnectedAttribute() != outputs[index])
          AddFinding("SolidPlug", 2, true, next, findings_);
      }
    }
  }
  // Must come before the filter, which can shrink the list. With 3 findings before and 5 now the
  // result is 1, and FinishRun turns it into S_OK if the filter keeps none.
  HRESULT result = findings_.Size() > before ? 1 : S_OK;
  FinishRun(level_, findings_, result);
  if (part) SaveIfRequested(As<QORIPrtPart>(part), result);
  return result;
}

// Each feature is judged alone, so order plays no part here, and one surface can receive both
// kinds of finding.
HRESULT QORZvrSurfacicCheck::Run() {
  const int before = findings_.Size();
  QORISpecObject_var part;
  for (const QORBaseUnknown_var& feature : ElementsToWalk(objects_, "QORISpecObject", part)) {
    const auto behavior = As<QORIMf3DBehavior>(feature);
    if (!behavior || !Succeeds(behavior->IsAShape())) continue;
    const auto spec = As<QORISpecObject>(feature);
    const QORISpecObject_var startUp = spec ? spec->GetStartUp() : QORISpecObject_var();
    const auto plugs = As<QORIShapeInOutPlugs>(feature);
    // Volumes also answer as shapes here but may take inputs, so this interface is asked in order
    // to exempt them.
    const auto volume = As<QORIMf3DBehavior2>(feature);
    // A surface takes no input plug.
    if (startUp && startUp->IsSubTypeOf("MechanicalShapeFeature") && plugs &&
        !(volume && Succeeds(volume->IsAVolume())))
      for (const QORISpecAttribute_var& in : InPlugsOf(plugs))
        if (in && in->IsValuated()) AddFinding("ValuatedPlugInForSurface", 0x100, true, feature, findings_);
    // Only filled to satisfy the call; the decision rests on the returned value being 1.
    int finding = 0;
    if (QORZvrActivityServices::IsValid(feature, finding) == 1)
      AddFinding("InactivatedSurfaceWithNoResult", 2, false, feature, findings_);
  }
  HRESULT result = findings_.Size() > before ? 1 : S_OK;
  FinishRun(level_, findings_, result);
  if (part) SaveIfRequested(As<QORIPrtPart>(part), result);
  return result;
}
