// The full feature dump: everything the modeler knows of one feature, section by section, between an opening
// and a closing banner.

#include <memory>
#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORIUserId.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfShape/QORIMfSolidBodyAccess.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnScopeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORMfTraceManip;

namespace {

/// The scope rules of a feature that the dump tells apart.
enum ScopeRule : int {
  // A feature under this rule gets an error when it is geometrical and has no internal scope, and
  // a warning when it has no QORGeometry values. The enumerators are compared with the plain int
  // from IsElemWithScope, so their numbers must keep matching what that call returns.
  MustHaveScope = 1,
  ShouldHaveScope = 2,
  MissingIsInformation = 3,
  // Lower end of an inclusive range that WriteScopes tests as 10 to 14, so the unnamed values 11,
  // 12 and 13 are reported as information as well. Changing either end changes which rules are
  // covered.
  InactiveFeature = 10,
  CatalogFeature = 14,
};

// Compared with the raw integers that GetQuality and GetType return. DesignatesShapeFeature needs
// a match in both enums before it follows an attribute.
enum AttributeQuality : int { QualityIn = 1, QualityOut = 2 };
enum AttributeKind : int { LinkToFeature = 23, Component = 26 };

/// The full-mode modes that add the scope dumps at the end.
enum ScopeDumpMode : int { Scopes = 10, ScopesInDetail = 11, ScopesWithResult = 20, ScopesWithResultInDetail = 21 };

/// The result interfaces whose adhesion the implementation-value section lists, in order.
constexpr const char* kResultInterfaces[] = {"QORIMfZeroDimResult", "QORIMfMonoDimResult",  "QORIMfBiDimResult",
                                             "QORIMfTriDimResult",  "QORIMfInfiniteResult", "QORIMfPlane",
                                             "QORIMfLine",          "QORIMfPoint",          "QORIMechanicalRefPlane"};

// The separator is written before every entry but the first, so an empty list writes nothing and
// the brackets or label around it are left to the caller.
void WriteIdentities(const QORListValQORBaseUnknown_var& objects) {
  bool first = true;
  for (const auto& object : objects) {
    if (!first) Out() << ", ";
    first = false;
    QORZvrBrepDump::DumpFTR(As<QORISpecObject>(object), 0);
  }
}

// Writes the state flags on the line already begun with the feature's identity and ends that line
// with the class name. The feature must not be null, since it is dereferenced without a test. A
// flag that depends on an interface is left out when the feature doesn't answer it, so a feature
// without QORIMechanicalProperties shows neither <Actived> nor <Inactived>.
void WriteFlags(const QORISpecObject_var& feature) {
  if (const QORHandle<QORIMechanicalProperties> properties = As<QORIMechanicalProperties>(feature))
    Out() << (properties->IsInactive() ? " <Inactived> " : " <Actived> ");
  Out() << (feature->IsUpToDate(QORBaseUnknown_var()) ? " <Updated> " : " <NotUpdated> ");
  if (const QORHandle<QORIUpdateError> error = As<QORIUpdateError>(feature); error && error->TestExistingUpdateError())
    Out() << " <UpdateERROR> ";
  if (QORSpecIsAStartUp(feature.Get()) == S_OK) Out() << " <### STARTUP ###> ";
  if (QORSpecIsInCatalog(feature.Get()) == S_OK) Out() << " <### In Catalogue ###> ";
  if (const QORHandle<QORISlaveGeometry> slave = As<QORISlaveGeometry>(feature); slave && slave->IsSlave())
    Out() << " <Slave> ";
  if (const QORHandle<QORIMf3DBehavior> behaviour = As<QORIMf3DBehavior>(feature)) {
    if (behaviour->IsAShape() == S_OK) Out() << "<IsAShape> ";
    if (behaviour->IsASolid() == S_OK) {
      Out() << "<IsASolid> ";
      // Starts at zero because the result code of the call is not looked at: the flag is printed
      // only if the service sets a nonzero value.
      unsigned char kept = 0;
      QORZvrActivityServices::GetSolidDeactivateWithResult(feature, kept);
      if (kept) Out() << "<DeactivateWithResult> ";
    }
    if (behaviour->IsADatum() == S_OK) Out() << "<IsADatum> ";
  }
  // Volumes are asked through a second interface, on its own and outside the block above, so this
  // flag doesn't depend on the feature answering QORIMf3DBehavior.
  if (const QORHandle<QORIMf3DBehavior2> volume = As<QORIMf3DBehavior2>(feature); volume && volume->IsAVolume() == S_OK)
    Out() << "<IsAVolume> ";
  Out() << " {" << feature->IsA() << "}" << endl;
}

// Both facts share one line, which is ended even when there is no container. A container that
// doesn't answer QORIUserId still shows its class in brackets, with no identifier before it.
void WriteFatherAndContainer(const QORISpecObject_var& feature) {
  Out() << comment << "father   : ";
  QORZvrBrepDump::DumpFTR(feature->GetFather(), 0);
  if (const QORIContainer_var container = feature->GetFeatContainer()) {
    Out() << "         container  : ";
    if (const auto user = As<QORIUserId>(container)) Out() << user->GetUserId();
    Out() << " (" << ImplementationClass(container.Get()) << ") ";
  }
  Out() << endl;
}

// Three outcomes are possible for the first fact: a slave is shown with its master, a feature that
// answers QORISlaveGeometry without being a slave is shown as a master, and one that doesn't
// answer it gets no line. The associated tool is asked for separately, whatever the first outcome
// was.
void WriteSlaveAndTool(const QORISpecObject_var& feature) {
  if (const QORHandle<QORISlaveGeometry> slave = As<QORISlaveGeometry>(feature)) {
    if (slave->IsSlave()) {
      Out() << comment << "--> Slave Feature  [Master Feature : ";
      QORZvrBrepDump::DumpFTR(slave->IsSlaveTo(), 0);
      Out() << " ] " << endl;
    } else {
      Out() << comment << "--> Master Feature " << endl;
    }
  }
  if (const QORHandle<QORIMfSolidBodyAccess> access = As<QORIMfSolidBodyAccess>(feature)) {
    QORISpecObject_var tool;
    access->GetSolidBody(tool);
    Out() << comment << " Associated Tool : ";
    QORZvrBrepDump::DumpFTR(tool, 0);
    Out() << endl;
  }
}

/// The scopes of the feature as the dump compares them.
struct FeatureScopes {
  // Found through QORMfGNServices, whereas the next field comes from the feature's own interface.
  // The two are compared by address. Both are raw pointers that this code neither releases nor
  // adds a reference to.
  QORBrpScope* scope = nullptr;
  // Null both when the feature isn't a geometrical element and when it is one without a scope; the
  // geometrical flag tells these two cases apart.
  QORBrpScope* internal = nullptr;
  int rule = 0;
  bool geometrical = false;
};

// Gathers the scopes and the rule once, so that the scope section, the implementation values and
// the closing scope dumps all work from the same answers.
FeatureScopes ScopesOf(const QORISpecObject_var& feature) {
  FeatureScopes scopes;
  scopes.scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  if (const QORHandle<QORIGeometricalElement> element = As<QORIGeometricalElement>(feature)) {
    scopes.geometrical = true;
    scopes.internal = element->GetScope();
  }
  scopes.rule = QORMfBRepUtils::IsElemWithScope(feature, 0);
  return scopes;
}

// Returns -1 when the scope has no body, so the result can be printed without a test at the call.
int BodyTag(QORBrpScope* scope) {
  const QORBody_var body = QORMfGNServices::GetBody(scope);
  return body ? QORMfTopoServices::GetTag(body) : -1;
}

// Makes up to three reports: the scope from the naming services when it differs from the internal
// one, a message when a geometrical element has no internal scope, and the internal scope itself.
// Full mode dumps whole scopes, while the short mode prints only body tags, and only for scopes
// that have a body.
void WriteScopes(const FeatureScopes& scopes) {
  const bool full = QORZvrBrepDump::FullMode();
  std::string word;
  if (scopes.scope != scopes.internal) {
    if (full) {
      Out() << " InternalScope : ";
      QORZvrBrepDump::DumpScope(scopes.scope, 0, 1, 0);
      word = "scope";
    } else if (scopes.scope && QORMfGNServices::GetBody(scopes.scope)) {
      Out() << " InternalBody : " << BodyTag(scopes.scope);
      word = "body";
    }
  }
  // The rule sets the severity: 1 gives an error, 2 a warning, 3 or anything from 10 to 14 an
  // information line, and other values print nothing. A feature that isn't a geometrical element
  // is never reported here, since it has no interface to ask for a scope.
  if (!scopes.internal && scopes.geometrical) {
    if (scopes.rule == MustHaveScope)
      Out() << " " << comError << " " << word.c_str() << "not Found";
    else if (scopes.rule == ShouldHaveScope)
      Out() << " " << comWarning << " " << word.c_str() << " not Found ";
    else if (scopes.rule == MissingIsInformation || (scopes.rule >= InactiveFeature && scopes.rule <= CatalogFeature))
      Out() << " --- INFO ---  " << word.c_str() << " not Found";
  }
  if (scopes.internal) {
    if (!full && QORMfGNServices::GetBody(scopes.internal))
      Out() << " body : " << BodyTag(scopes.internal) << endl;
    else if (full)
      QORZvrBrepDump::DumpScope(scopes.internal, 0, 1, 0);
  }
}

// The cast to int lets the cases be plain numbers. Value 2 and anything outside the listed cases
// give an empty text, which WriteAdhesions prints as " <>".
const char* WireText(QORMfTopoServices::MfWireType type) {
  switch (static_cast<int>(type)) {
    case 0:
      return "Unknown Wire";
    case 1:
      return "Invalid Wire";
    case 3:
      return "Not Planar Wire";
    case 4:
      return "Planar Wire";
    case 5:
      return "Linear Wire";
    default:
      return "";
  }
}

// Tests the feature against the table of interface names and, for a QORIMfMonoDimResult, adds the
// wire type of the body passed in.
void WriteAdhesions(const QORISpecObject_var& feature, const QORBody_var& lastBody) {
  Out() << "--> Adhere a : (";
  bool any = false;
  for (const char* name : kResultInterfaces) {
    if (!Answers(feature, name)) continue;
    // The comma depends on whether a name has been written, not on the position in the table,
    // because earlier names may have been skipped. A feature answering only QORIMfMonoDimResult
    // and QORIMfLine gives "QORIMfMonoDimResult,QORIMfLine".
    if (any) Out() << ",";
    Out() << name;
    any = true;
  }
  if (!any) Out() << "No Adhesion for QORIMfxxxDimResult/QORIMfPlane....";
  Out() << ")";
  if (Answers(feature, "QORIMfMonoDimResult")) {
    // Zero is the value WireText shows as "Unknown Wire", so that is what appears when there is no
    // body to analyse.
    auto type = static_cast<QORMfTopoServices::MfWireType>(0);
    if (lastBody) QORMfTopoServices::WireAnalysis(lastBody, type);
    Out() << " <" << WireText(type) << ">";
  }
  Out() << endl;
}

// Prints the rest of the section only when there is at least one value. With none, the rule
// decides between a warning (rule 1) and silence, and the adhesions, dimensions and orientation
// are skipped too.
void WriteImplementationValues(const QORISpecObject_var& feature, int rule) {
  // The returned list is owned here and freed on every way out. A null list counts as an empty
  // one.
  const std::unique_ptr<QORListValQORBaseUnknown_var> values = feature->GetImplementationValue("QORGeometry");
  const int count = values ? values->Size() : 0;
  if (count == 0) {
    if (rule == MustHaveScope) Out() << comment << comWarning << " No Geometries Result associated" << endl;
    return;
  }
  Out() << comment << "--- Implementation value ----------------------" << endl;
  Out() << comment << "implementation value (" << count << " ) :"
        << "[";
  QORBody_var lastBody;
  // These lists are indexed from 1, so the loop runs up to and including count: three values are
  // read at 1, 2 and 3.
  for (int index = 1; index <= count; ++index) {
    // Declared outside the loop because the last value is needed afterwards for the wire analysis.
    // It is null there if the last value doesn't answer QORBody.
    lastBody = As<QORBody>((*values)[index]);
    if (index > 1) Out() << ",";
    Out() << QORMfTopoServices::GetTag(lastBody);
  }
  Out() << "]" << endl;
  WriteAdhesions(feature, lastBody);
  int low = 0, mono = 0;
  QORMfBRepServices::GetCorrectedDimension(feature, low, mono);
  Out() << comment << "Low Dimension : " << low << " MonoFond : " << mono << endl;
  if (Answers(feature, "QORIOrientation")) {
    QORZvrBrepDump::DumpQORIOrientation(feature);
    Out() << endl;
  }
}

void WriteOrderedRoot(const QORISpecObject_var& feature) {
  Out() << comment << "--- Ordered root and Absorption ----------------------" << endl;
  if (const QORBaseUnknown_var root = QORZvrSetServices::GetOrderedRoot(feature)) {
    Out() << comment << "Ordered root=";
    QORZvrBrepDump::DumpFTR(As<QORISpecObject>(root), 0);
    Out() << endl;
  } else {
    Out() << comment << "No ordered root\n";
  }
}

// Shared by the input description and the absorption section, which get the same two facts from
// different sources. The result codes come in with the values so that each fact can be shown as
// undefined without hiding the other. SUCCEEDED also accepts S_FALSE.
void WriteMainInputAndModified(HRESULT mainResult, const QORBaseUnknown_var& input, HRESULT listResult,
                               const QORListValQORBaseUnknown_var& modified) {
  if (SUCCEEDED(mainResult)) {
    Out() << "<MainInput=";
    QORZvrBrepDump::DumpFTR(As<QORISpecObject>(input), 0);
    Out() << "> ";
  } else {
    Out() << "<undefined MainInput> ";
  }
  if (SUCCEEDED(listResult)) {
    Out() << "<ModifiedFeatures={";
    WriteIdentities(modified);
    Out() << "}>";
  } else {
    Out() << "<undefined ModifiedFeatures> ";
  }
}

// A feature without the interface gets a single line and nothing more. Otherwise the type, the
// main input and the modified features are asked for independently, so a failure of one still
// leaves the others in the dump.
void WriteInputDescription(const QORISpecObject_var& feature) {
  const QORHandle<QORIInputDescription> description = As<QORIInputDescription>(feature);
  if (!description) {
    Out() << comment << "doesn't adhere" << endl;
    return;
  }
  Out() << comment;
  QORIInputDescription::FeatureType type{};
  // Stricter than the SUCCEEDED tests used for the other two facts: S_FALSE also counts as
  // undefined here. A type outside the three named ones prints nothing.
  if (description->GetFeatureType(type) != S_OK)
    Out() << "<undefined type> ";
  else if (type == QORIInputDescription::FeatureType_Creation)
    Out() << "Individual absorption: <Creation> ";
  else if (type == QORIInputDescription::FeatureType_Modification)
    Out() << "Individual absorption: <Modification> ";
  else if (type == QORIInputDescription::FeatureType_Other)
    Out() << "Individual absorption: <Contextual creation> ";
  QORBaseUnknown_var input;
  const HRESULT mainResult = description->GetMainInput(input);
  QORListValQORBaseUnknown_var modified;
  const HRESULT listResult = description->GetListOfModifiedFeatures(modified);
  WriteMainInputAndModified(mainResult, input, listResult, modified);
  Out() << endl;
}

// Asks in turn whether the feature absorbs others, what absorbs it, and for the two lists of
// absorbing features. Each answer is reported on its own, so a failed call costs only its own
// line.
void WriteAbsorption(const QORISpecObject_var& feature) {
  const QORBaseUnknown_var self = feature;
  const HRESULT absorbing = QORZvrAbsorptionServices::IsAbsorbing(self);
  // The codes are compared exactly because S_FALSE is a success code: SUCCEEDED would count "not
  // absorbing" as "absorbing". Whatever is neither S_OK nor S_FALSE is shown as undefined.
  if (absorbing == S_OK) {
    Out() << comment << "Is an absorbing feature with ";
    QORBaseUnknown_var input;
    const HRESULT mainResult = QORZvrAbsorptionServices::GetMainInput(self, input);
    QORListValQORBaseUnknown_var absorbed;
    const HRESULT listResult = QORZvrAbsorptionServices::GetAbsorbed(self, absorbed);
    WriteMainInputAndModified(mainResult, input, listResult, absorbed);
    Out() << endl;
  } else if (absorbing == S_FALSE) {
    Out() << comment << "Is not an absorbing feature\n";
  } else {
    Out() << comment << "<undefined type>\n";
  }

  QORBaseUnknown_var by;
  // Failure is tested first so that a null result after a successful call can be read as "nothing
  // absorbs this feature" and not as an error.
  if (FAILED(QORZvrAbsorptionServices::GetAbsorbing(self, by))) {
    Out() << comment << "GetAbsorbing has failed.\n";
  } else if (by) {
    Out() << comment << "Absorbing feature=";
    QORZvrBrepDump::DumpFTR(As<QORISpecObject>(by), 0);
    Out() << endl;
  } else {
    Out() << comment << "No feature is absorbing \"this\".\n";
  }

  QORListValQORBaseUnknown_var absorbings;
  if (FAILED(QORZvrAbsorptionServices::GetAbsorbings(self, QORBaseUnknown_var(), absorbings))) {
    Out() << comment << "GetAbsorbings has failed.\n";
  } else {
    Out() << comment << "Absorbings located inside every set: ";
    WriteIdentities(absorbings);
    Out() << " et oili" << endl;
  }
  // The variable is used again for the second query, so it is emptied first; otherwise that query
  // would be handed a list still holding the first answer.
  absorbings = QORListValQORBaseUnknown_var();
  if (FAILED(QORZvrAbsorptionServices::GetFullAbsorbings(self, QORBaseUnknown_var(), absorbings))) {
    Out() << comment << "GetFullAbsorbings has failed.\n";
  } else {
    Out() << comment << "FullAbsorbings located inside every set: ";
    WriteIdentities(absorbings);
    Out() << " et oila" << endl;
  }
  Out() << endl << endl;
}

// The heading is written before the call, so a nonzero result leaves it standing with nothing
// below. After a successful call, any status other than 0 or 1, including the initial -1, reads as
// not set.
void WriteAbsorptionStatus(const QORISpecObject_var& feature) {
  Out() << comment << "--- Feature absorption status based on GN attribute ---" << endl;
  int status = -1;
  if (QORZvrColorOnScopeServices::GetFeatureAbsorptionStatus(feature, status) != 0) return;
  if (status == 0)
    Out() << comment << "Current feature is absorded\n";
  else if (status == 1)
    Out() << comment << "Current feature is NOT absorded\n";
  else
    Out() << comment << "Current feature absorption status is NOT SET\n";
}

// Writes nothing for a feature that doesn't answer QORIMove. The matrix and the movables are
// independent: without a usable matrix the movables are still listed.
void WritePositioning(const QORISpecObject_var& feature) {
  const QORHandle<QORIMove> move = As<QORIMove>(feature);
  if (!move) return;
  Out() << comment << "--- Move --------------------------------" << endl;
  if (const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(feature)) {
    const QORISpecAttrKey_var key = access->GetAttrKey("PositioningMatrix");
    // The key must exist and hold a value before the list is read; a missing or unset attribute is
    // passed over silently.
    if (key && access->TestAttributeValue(key)) {
      const QORRawColldouble values = access->GetListOfDoubles(key);
      // Twelve doubles are needed, counted from 1: 1 to 9 are the matrix and 10 to 12 the vector.
      // A shorter list is skipped whole, which keeps the reads below within its bounds.
      if (values.Size() >= 12) {
        QORZvrBrepDump::DumpMatrix("PositioningMatrix  Matrix ", values[1], values[2], values[3], values[4], values[5],
                                   values[6], values[7], values[8], values[9]);
        Out() << "PositioningMatrix  Vector "
              << " : (";
        QORZvrBrepDump::DumpVector(values[10], values[11], values[12]);
        Out() << ")" << endl;
      }
    }
  }
  const QORListValQORBaseUnknown_var movables = move->GetMovable();
  if (movables.Size() > 0) QORZvrBrepDump::DumpOBJSP("movables ", &movables);
}

// True when the attribute has a value, has an in or out quality, is a link or a component, and
// points to a shape feature body. For example, quality 1 with type 23 goes on to the last test,
// while quality 1 with type 5 stops before it.
bool DesignatesShapeFeature(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  if (!access->TestAttributeValue(key)) return false;
  const int quality = access->GetQuality(key);
  const int kind = access->GetType(key);
  if ((quality != QualityIn && quality != QualityOut) || (kind != LinkToFeature && kind != Component)) return false;
  // Reached only for links and components, so the object behind the attribute is not asked for on
  // attributes of other types.
  return static_cast<bool>(As<QORIShapeFeatureBody>(access->GetSpecObject(key)));
}

void WriteShapeFeatureChildren(const QORISpecObject_var& feature) {
  const QORHandle<QORIDescendants> descendants = As<QORIDescendants>(feature);
  if (!descendants) return;
  // The feature's own result may be among its direct children; it is fetched here so that the loop
  // can leave it out.
  const QORISpecObject_var result = QORMfBRepServices::GetFeatResultOut(feature);
  bool first = true;
  for (const auto& child : descendants->GetDirectChildren("QORIShapeFeatureBody")) {
    if (!child || child == result) continue;
    // Written on the first child that passes the filter and not before the loop, so a feature
    // whose children are all filtered out gets no empty section.
    if (first) Out() << comment << "--- Childrens (ShapeFeature Only) --------------------------------------" << endl;
    first = false;
    QORZvrBrepDump::DumpFTR(child, 0);
    Out() << endl;
    const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(child);
    // The child's identity is already printed by now; only the list of its attributes that
    // designate shape features is given up.
    if (!access) continue;
    for (const auto& key : access->ListAttrKeys())
      if (DesignatesShapeFeature(access, key)) QORZvrBrepDump::DumpAttr(access->GetAttribute(key));
  }
}

// Works only in full mode and for the four listed modes; any other combination adds nothing to the
// dump. The internal scope comes first, then the other one if it differs, then the scope of the
// result for modes 20 and 21.
void WriteScopeDumps(const QORISpecObject_var& feature, const FeatureScopes& scopes, int mode) {
  if (!QORZvrBrepDump::FullMode()) return;
  if (mode != Scopes && mode != ScopesInDetail && mode != ScopesWithResult && mode != ScopesWithResultInDetail) return;
  // Modes 11 and 21 use level 3, modes 10 and 20 level 2. Mode 21 therefore dumps the feature's
  // scopes and the result's scope, all at level 3.
  const int detail = mode == ScopesInDetail || mode == ScopesWithResultInDetail ? 3 : 2;
  if (scopes.internal) QORZvrBrepDump::DumpScope(scopes.internal, 0, detail, 0);
  // The address comparison keeps a scope that was found both ways from being dumped twice.
  if (scopes.scope && scopes.scope != scopes.internal) QORZvrBrepDump::DumpScope(scopes.scope, 0, detail, 0);
  if (mode != ScopesWithResult && mode != ScopesWithResultInDetail) return;
  const QORHandle<QORIGeometricalElement> result =
      As<QORIGeometricalElement>(QORMfBRepServices::GetFeatResultOut(feature));
  // Null when the result feature isn't a geometrical element, which the test below treats like a
  // result without a scope.
  QORBrpScope* resultScope = result ? result->GetScope() : nullptr;
  if (resultScope && resultScope != scopes.internal) QORZvrBrepDump::DumpScope(resultScope, 0, detail, 0);
}

}  // namespace

// Runs the sections in a fixed order inside Guard, which is given the dump and a handler for a
// QORError. The handler writes its own `leave` because an error thrown midway skips the one at the
// end of the dump, and the indentation opened by `enter` still has to be closed.
void QORZvrBrepDump::DumpFeature(const QORISpecObject_var& feature, int mode) {
  QORZvrDump::Guard(
      [&] {
        Out().Margin(0);
        Out() << endl;
        Out() << enter << "--- Dump Feature --------------------------------" << endl;
        Out() << comment;
        DumpFTR0(feature);
        // Has to stay ahead of the sections below, which dereference the feature without testing
        // it. It comes after the identity line, so a null feature still leaves the opening banner
        // in the trace.
        if (!feature) QORThrowNullHandle("QORISpecObject");
        WriteFlags(feature);
        WriteFatherAndContainer(feature);
        WriteSlaveAndTool(feature);
        // Computed before the sections that use it: the rule feeds the implementation values and
        // the scope pointers are needed again by the last section.
        const FeatureScopes scopes = ScopesOf(feature);
        WriteScopes(scopes);
        WriteImplementationValues(feature, scopes.rule);
        // The conversion serves only as a test; the delegated geometry is dumped from the feature
        // itself.
        if (As<QORGeometry>(feature)) DumpDelegatedGeometry(feature, QORBaseUnknown_var());
        WriteOrderedRoot(feature);
        WriteInputDescription(feature);
        WriteAbsorption(feature);
        WriteAbsorptionStatus(feature);
        DumpFeaturePublicInfo(feature, 0);
        WritePositioning(feature);
        WriteShapeFeatureChildren(feature);
        DumpFeatureAttributes(feature, 1);
        if (const QORIMechanicalImportInternal_var import = As<QORIMechanicalImportInternal>(feature)) {
          Out() << comment << "--- Import --------------------------------" << endl;
          DumpFeatureImport(import, 1);
        }
        WriteScopeDumps(feature, scopes, mode);
        Out() << leave << "--- Dump Feature --------------------------------" << endl << endl;
      },
      [](QORError*) { Out() << leave << comError << " Dump Feature  (Catchee)" << endl
                            << endl; });
}
