// The B-rep feature factory's features from naming references, and its intersection and initial edges.
//
// A naming reference is the journaling form of a B-rep feature: its kind, label, featurize mode word, B-rep
// type, version and support. Its decoding gives the start-up and the support of the feature to make, and a
// label kind letter that chooses the creator.

#include <string_view>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORZvrBftier.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfInitialEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNVocabulary.h"

namespace {

/// What a B-rep type string of a naming reference makes, with and without a support from the caller.
struct JournalingKind {
  // Points at the string instead of copying it, so the table does not depend on the string object
  // being constructed before it. The text is read only when a reference is decoded.
  const QORUnicodeString* typeString;
  const char* startUp;
  QORMfBRepType brepType;
  // Tells which way the support is found, and is not the same as a relimited B-rep type: the
  // border and wire edges have it set although their types are border and wire.
  bool relimited;
  // From here on the values apply when the caller passed a support. They differ from the first
  // three only for the rows of strMfRsur and strMfRedge.
  const char* startUpWithSupport;
  QORMfBRepType brepTypeWithSupport;
  bool relimitedWithSupport;
};

/// A relimited face or edge named without a support is made functional.
const JournalingKind kJournalingKinds[] = {
    {&strMfFsur, MfFSUR, MfFunctionalBRepType, false, MfFSUR, MfFunctionalBRepType, false},
    {&strMfRsur, MfFSUR, MfFunctionalBRepType, false, MfRSUR, MfRelimitedBRepType, true},
    {&strMfFedge, MfFEDGE, MfFunctionalBRepType, false, MfFEDGE, MfFunctionalBRepType, false},
    {&strMfRedge, MfFEDGE, MfFunctionalBRepType, false, MfREDGE, MfRelimitedBRepType, true},
    {&strMfBorderRedge, MfBORDERREDGE, MfBorderBRepType, true, MfBORDERREDGE, MfBorderBRepType, true},
    {&strMfWireRedge, MfWIREREDGE, MfWireBRepType, true, MfWIREREDGE, MfWireBRepType, true},
    {&strMfFvertex, MfFVERTEX, MfFunctionalBRepType, false, MfFVERTEX, MfFunctionalBRepType, false},
    {&strMfBorderFvertex, MfBORDERFVERTEX, MfBorderBRepType, false, MfBORDERFVERTEX, MfBorderBRepType, false},
    {&strMfWireFvertex, MfWIREFVERTEX, MfWireBRepType, false, MfWIREFVERTEX, MfWireBRepType, false},
};

/// The form code of a naming reference that is no B-rep naming reference, and of an older form.
constexpr int kNotABRepReference = 0;
// With this form the type string and the support are worked out again from the selector, since
// DecodeSupportAndKind does not rely on the decoded type string for it.
constexpr int kOlderForm = 2;

/// Takes a feature whose making failed half-way out of its container again.
void RemoveFromContainer(const QORISpecObject_var& feature) {
  // A feature without a LifeCycleObject interface is left where it is, without an error.
  if (const auto lifeCycle = As<LifeCycleObject>(feature)) lifeCycle->remove(0);
}

/// Flushes a modeler error; any other thrown object goes on as it came.
void FlushModelerError(const QORThrown& thrown) {
  // The bare throw passes on the exception being handled, with its original type. This function
  // may therefore be called only from inside a catch block; elsewhere the throw would end the
  // program.
  if (!thrown.Get() || !thrown->IsAKindOf("QORMfError")) throw;
  thrown.Flush();
}

/// The support a caller passes on: a feature or an attribute, nothing else.
QORBaseUnknown_var PassedOnSupport(const QORBaseUnknown_var& support) {
  // The condition is the whole "or" expression. Any other object is replaced by an empty handle,
  // so the decoding then behaves as if the caller had given no support at all.
  return As<QORISpecAttribute>(support) || As<QORISpecObject>(support) ? support : QORBaseUnknown_var();
}

/// The breadcrumbs of an intersection edge made from its naming reference.
constexpr QORTrail kIntersectionEdgeTrail{"QORMfBRepFactory::CreateMfIntersectionEdgeFromNamingReference"};
// Each failure has its own number, so the breadcrumb tells at which step the making stopped. The
// values must stay different from 0, because MakeIntersectionEdgeOperands returns 0 for success.
constexpr int kUndecodedIntersectionEdge = 8001;
constexpr int kNullOperandReference = 8002;
constexpr int kOperandNotMade = 8003;
constexpr int kNoPrivateIntersectionEdge = 8030;
constexpr int kDirectInitialisationRefused = 8031;
constexpr int kIntersectionEdgeModelerError = 8099;

/// The definition of an intersection edge as its naming reference gives it.
struct DecodedIntersectionEdge {
  // The numeric fields are filled as signed integers by the decoder and converted to unsigned only
  // when the edge is initialised.
  int type = 0;
  int resolutionMode = 0;
  double brepVersion = 0;
  int version = 0;
  int tangentMode = 0;
  QORListValQORISpecObject_var firstOperands;
  QORListValQORISpecObject_var secondOperands;
  QORISpecObject_var applicativeObject;
  // Holds references, not features: the operands still have to be made from these, one by one,
  // before the edge can be initialised. An entry may be null and is checked for that.
  QORListPtrQORNamingReference operandReferences;
};

}  // namespace

// ---- Supports of decoded references -----------------------------------------------------------------------

QORBaseUnknown_var QORMfBRepFactory::GetFunctionalSupport(QORReportSelect* selector,
                                                          const QORBaseUnknown_var& support) {
  // Picks between the caller's feature and its result out by comparing both with the initial
  // feature of the selector. Say the support is F with result out R: if the initial feature is F,
  // F is returned; if it is R, R is returned; for anything else, F again.
  const auto feature = As<QORISpecObject>(support);
  if (!feature) return support;
  const auto context = As<QORINamingContext>(GetContainer());
  QORMfAssume(bool(context), "!!namingContext");
  QORISpecObject_var initial;
  try {
    QORINamingContext_var naming = context;
    initial = QORMfBRepResolve::GetInitialFeature(selector, naming);
  } catch (const QORThrown& error) {
    // Only the host's error class is answered for here: the initial feature then stays empty.
    QORMfFamilyErrors::FlushFamilyError(error);
  }
  // Compares object pointers, so it asks whether both are the very same feature. If the initial
  // feature stayed empty after a flushed error, neither this test nor the next one holds, and the
  // caller's support is returned.
  if (initial.Get() == feature.Get()) return support;
  const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(feature, 0);
  if (resultOut && resultOut.Get() == initial.Get()) return resultOut;
  return support;
}

// The relimited case needs no comparison, so the selector is not used. A feature is replaced by
// its result out; an attribute or an empty handle goes back unchanged.
QORBaseUnknown_var QORMfBRepFactory::GetRelimitedSupport(QORReportSelect*, const QORBaseUnknown_var& support) {
  if (const auto feature = As<QORISpecObject>(support)) return QORMfProceduralServices::GetFeatResultOut(feature, 0);
  return support;
}

// ---- Decoding -----------------------------------------------------------------------------------------------

int QORMfBRepFactory::DecodeBRepJournalingString(QORNamingReference* reference, const QORBaseUnknown_var& callerSupport,
                                                 QORUnicodeString& label, QORUnicodeString& startUp,
                                                 QORUnicodeString& labelKind, int& brepType,
                                                 std::uint32_t& superBRepMode, std::uint32_t& featurizeMode,
                                                 QORBaseUnknown_var& support, double& version) {
  // Decodes in two stages: the outer reference gives kind letter, modes, version and an inner
  // reference; the inner one gives a selector, from which start-up, support and label are read.
  // The caller must pass support in empty, since DecodeSupportAndKind searches only when it is.
  QORINamingContext_var context = As<QORINamingContext>(GetContainer());
  QORMfAssume(bool(context), "!!namingContext");
  // Set before the decoding, so a reference that brings no version leaves a defined value.
  version = MFBRepVersion_UNKNOWN;
  // Refusals found inside the guard are raised once it is left, so that the guard does not catch them.
  const wchar_t* refusal = nullptr;
  // Declared outside the try block so that the handler can release it before the error travels on,
  // and the normal path before a refusal is raised.
  QORReportSelect_var selector;
  int code = kNotABRepReference;
  try {
    QORNamingReference* gnReference = nullptr;
    QORUnicodeString typeString;
    int isSubElement = 0;
    code = QORMfJNServices::DecodeMfNamingReference(reference, gnReference, typeString, isSubElement, labelKind,
                                                    superBRepMode, featurizeMode, version);
    // No refusal is recorded when the inner reference or the selector is missing. The code is then
    // still returned, with label, start-up and support as the caller initialised them, and the
    // kind letter decides what can be made of that.
    if (code == kNotABRepReference) {
      refusal = L"decodage chaine journaling impossible";
    } else if (gnReference && (selector = QORMfJNServices::GetSelector(gnReference, context))) {
      refusal = DecodeSupportAndKind(selector.Get(), callerSupport, code == kOlderForm, typeString, startUp, brepType,
                                     support);
      // The label is read only after kind and support were accepted, so a refused reference leaves
      // it untouched.
      if (!refusal) label = QORMfBRepResolve::GetExtendedLabel(selector.Get());
    }
  } catch (const QORThrown& error) {
    // The handles and the two strings are cleared before the same error is raised again, so
    // nothing partly decoded remains in label or startUp.
    context = {};
    label = QORUnicodeString();
    startUp = QORUnicodeString();
    selector = {};
    error.Rethrow();
  }
  selector = {};
  if (refusal) {
    // The trace is written first because QORMfRaiseInternal leaves the function.
    QORZvrBftier::ZyvaZvrBftier(22229, "QORZVRaiseErrorTrace", __LINE__, __FILE__);
    QORMfRaiseInternal(refusal);
  }
  // Never kNotABRepReference at this point, since that code was turned into a refusal above.
  return code;
}

// Returns null on success, otherwise the text of the refusal. It does not raise that text itself,
// because it runs inside the try block of its caller, whose handler would catch it. Errors from
// the services it calls do go through that handler.
const wchar_t* QORMfBRepFactory::DecodeSupportAndKind(QORReportSelect* selector,
                                                      const QORBaseUnknown_var& callerSupport, bool olderForm,
                                                      QORUnicodeString& typeString, QORUnicodeString& startUp,
                                                      int& brepType, QORBaseUnknown_var& support) {
  QORINamingContext_var context = As<QORINamingContext>(GetContainer());
  if (olderForm) {
    const QORISpecObject_var initial = QORMfBRepResolve::GetInitialFeature(selector, context);
    QORMfAssume(bool(initial), "!!validSupport");
    // The support is set before GetGraph is asked for it, and the type string is then written
    // anew. As support is now filled, the search further down is skipped for the older form, even
    // when the caller passed a support.
    support = initial;
    QORBrpScope* scope = QORMfGNServices::GetScope(initial, QORMfGNServices::GetGraph(support), 0);
    QORMfJNServices::GetBRepStrTypeKVL2(selector, scope, typeString);
  }
  const JournalingKind* kind = nullptr;
  // The scan does not stop at a match, so if two rows shared a type string, the later one would
  // count.
  for (const JournalingKind& row : kJournalingKinds)
    if (typeString == *row.typeString) kind = &row;
  if (!kind) return L"Invalid BRep Journaling String";
  const bool given = bool(callerSupport);
  // The caller's support decides what is made. For strMfRsur, no support gives MfFSUR with the
  // functional type, and a given one gives MfRSUR with the relimited type.
  startUp = QORUnicodeString(given ? kind->startUpWithSupport : kind->startUp);
  brepType = given ? kind->brepTypeWithSupport : kind->brepType;
  const bool relimited = given ? kind->relimitedWithSupport : kind->relimited;
  if (!support) {
    if (!given) {
      // Without a support, only the strMfBorderRedge and strMfWireRedge rows are still relimited,
      // so these two are refused here. The plain relimited face and edge were already turned
      // functional by the table.
      if (relimited) return L"Invalid support for Relimited BRep Feature";
      support = QORMfBRepResolve::GetInitialFeature(selector, context);
    } else {
      // The caller's support is adjusted, not taken blindly: the relimited way moves to its result
      // out, the functional way does so only if that is the selector's initial feature.
      support =
          relimited ? GetRelimitedSupport(selector, callerSupport) : GetFunctionalSupport(selector, callerSupport);
    }
  }
  // Catches an empty result from any of the searches above, for instance a feature without a
  // result out.
  return support ? nullptr : L"Support not found";
}

// ---- Creation from naming references ------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfBRepFromNamingReference(QORIMfBRep_var& created, QORNamingReference* reference,
                                                       const QORBaseUnknown_var& support) {
  // Decodes the reference once and then lets the label kind letter choose the creator. A kind that
  // matches no branch leaves the result empty and raises nothing, so callers must test it.
  created = {};
  QORMfAssume(reference != nullptr, "MfNamingReference");
  const QORBaseUnknown_var passedOn = PassedOnSupport(support);
  QORUnicodeString label, startUp, labelKind;
  int brepType = MfNoBRepType;
  std::uint32_t superBRepMode = MfSimpleBRep;
  std::uint32_t featurizeMode = 0;
  QORBaseUnknown_var decodedSupport;
  double version = MFBRepVersion_UNKNOWN;
  // The decoded values are valid only after a nonzero code; the start values above cover what a
  // reference does not supply.
  if (!DecodeBRepJournalingString(reference, passedOn, label, startUp, labelKind, brepType, superBRepMode,
                                  featurizeMode, decodedSupport, version))
    return;
  // Kept in a local string because the creators below receive a pointer to its characters, which
  // must live until they return.
  const std::string type = startUp.ConvertToChar();
  const auto brepKind = QORMfBRepType(brepType);
  if (labelKind == MfLabelBRepExtension) {
    // Mode and version come from the reference, so an old label is resolved under the version it
    // was written with. The factory's own label forms use the current version instead.
    CreateMfBRepFromLabel(created, label, type.c_str(), brepKind, featurizeMode, decodedSupport, version);
  } else if (labelKind == MfLabelSuperBRepExtension) {
    CreateSuperBRepFromNamingReference(created, reference, decodedSupport);
  } else if (labelKind == MfLabelIntersectionEdgeExtension) {
    // The reference may bring no support of its own, as when it has no selector. The caller's
    // support, already reduced to a feature or an attribute, then takes its place.
    CreateMfIntersectionEdgeFromNamingReference(created, reference, decodedSupport ? decodedSupport : passedOn);
  } else if (const char* subElement = labelKind == MfLabelAxisExtension               ? MfAXIS
                                      : labelKind == MfLabelExtremityExtension        ? MfEXTREMITY
                                      : labelKind == MfLabelPlanarSubElementExtension ? MfPLANARSUBELEMENT
                                                                                      : nullptr) {
    // A sub-element needs two start-up names: that of the axis, extremity or planar element, and
    // that of the B-rep feature it belongs to, which is the decoded type.
    CreateMfBRepSubElemFromLabel(created, label, subElement, type.c_str(), brepKind, featurizeMode, decodedSupport,
                                 version);
  }
}

// ---- Intersection and initial edges -------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfIntersectionEdgeFromNamingReference(QORIMfBRep_var& created,
                                                                   QORNamingReference* reference,
                                                                   const QORBaseUnknown_var& support) {
  // Works in the order decode, make operands, make edge, initialise. The edge is instantiated
  // late, so a reference that cannot be decoded or an operand that fails leaves no edge to take
  // away.
  created = {};
  QORISpecObject_var feature;
  try {
    QORBaseUnknown_var edgeSupport = support;
    // A feature is replaced by its result out, and this same support then serves the operands and
    // the edge. An attribute is passed to the operands unchanged, but the edge gets an empty
    // feature support from it.
    if (const auto supportFeature = As<QORISpecObject>(support))
      edgeSupport = QORMfProceduralServices::GetFeatResultOut(supportFeature, 0);
    DecodedIntersectionEdge decoded;
    if (!QORMfJNServices::DecodeIntersectionEdgeNamingReference(
            reference, As<QORINamingContext>(GetContainer()), decoded.type, decoded.resolutionMode, decoded.brepVersion,
            decoded.version, decoded.tangentMode, decoded.firstOperands, decoded.secondOperands,
            decoded.applicativeObject, decoded.operandReferences))
      return kIntersectionEdgeTrail.Leave(kUndecodedIntersectionEdge);
    QORListValQORISpecObject_var operands;
    // Each operand goes through CreateMfBRepFromNamingReference, so an operand may itself be an
    // intersection edge and lead back here. The nesting of the references sets the depth of the
    // recursion.
    if (const int failure = MakeIntersectionEdgeOperands(decoded.operandReferences, edgeSupport, operands))
      return kIntersectionEdgeTrail.Leave(failure);
    // Stored in the variable declared outside the try block, so the clean-up at the end can reach
    // the feature after an error too.
    feature = InstanciateStartUp(MfIntersectionEdge);
    const auto edge = As<QORIMfBRep>(feature);
    QORMfAssume(bool(edge), "!!ohBRepIntersEdge");
    created = edge;
    const auto priv = As<QORIMfPrivIntersectionEdge>(feature);
    // Starts as the code for a missing private interface. If that interface exists, the outcome of
    // InitDirectos overwrites it with 0 or the refusal code.
    int refusal = kNoPrivateIntersectionEdge;
    if (priv)
      refusal = priv->InitDirectos(unsigned(decoded.type), unsigned(decoded.resolutionMode), decoded.brepVersion,
                                   decoded.version, unsigned(decoded.tangentMode), decoded.firstOperands,
                                   decoded.secondOperands, decoded.applicativeObject, operands,
                                   As<QORISpecObject>(edgeSupport))
                    ? 0
                    : kDirectInitialisationRefused;
    if (!refusal) return;
    kIntersectionEdgeTrail.Leave(refusal);
  } catch (const QORThrown& error) {
    // Only modeler errors are absorbed here and lead to the clean-up below. Anything else leaves
    // the function from this line.
    FlushModelerError(error);
    kIntersectionEdgeTrail.Leave(kIntersectionEdgeModelerError);
  }
  // An edge that could not take its definition designates nothing: it does not stay in the container.
  created = {};
  // Reached after a refused initialisation or a flushed modeler error. The output was emptied
  // first, so the caller holds no handle to a removed feature.
  RemoveFromContainer(feature);
}

int QORMfBRepFactory::MakeIntersectionEdgeOperands(const QORListPtrQORNamingReference& references,
                                                   const QORBaseUnknown_var& support,
                                                   QORListValQORISpecObject_var& operands) {
  // The list counts from 1 and the operands are appended in the same order. The first failure ends
  // the loop with its code, so the operand list is complete only when 0 is returned.
  for (int i = 1; i <= references.Size(); ++i) {
    QORNamingReference* operandReference = references[i];
    if (!operandReference) return kNullOperandReference;
    QORIMfBRep_var operand;
    CreateMfBRepFromNamingReference(operand, operandReference, support);
    if (!operand) return kOperandNotMade;
    // InitDirectos takes the operands as features, so each B-rep handle is converted before it is
    // stored.
    operands.Append(As<QORISpecObject>(operand));
  }
  return 0;
}

// Three cases by access: none gives an edge without geometry, one that is no edge gives an empty
// result without an error, and an edge is featurized. Modeler errors also end in an empty result,
// so callers learn of a failure only by testing the handle.
void QORMfBRepFactory::CreateMfIntersectionEdge(QORIMfBRep_var& created, const QORIBRepAccess_var& access,
                                                std::uint32_t mode, const QORBaseUnknown_var& support) {
  created = {};
  try {
    if (!access) return CreateEmptyMfIntersectionEdge(created, mode, support);
    if (!As<QORIREdge>(access)) return;
    // Each comparison with the whole mask requires all bits of that flag to be set, where a plain
    // "and" would accept some of them. Both flags are needed for the functional type; with only
    // one, the edge is relimited.
    const bool functional = (mode & MfFeaturizeFunctionalC1Intersection) == MfFeaturizeFunctionalC1Intersection &&
                            (mode & MfFunctionalFeaturization) == MfFunctionalFeaturization;
    CreateMfBRepFromAccess(created, access, MfIntersectionEdge, functional ? MfFunctionalBRepType : MfRelimitedBRepType,
                           mode, support);
  } catch (const QORThrown& error) {
    FlushModelerError(error);
    created = {};
  }
}

// Makes the feature and initialises it with an empty access. The B-rep type is always relimited,
// whatever the mode says, unlike the form with an access.
void QORMfBRepFactory::CreateEmptyMfIntersectionEdge(QORIMfBRep_var& created, std::uint32_t mode,
                                                     const QORBaseUnknown_var& support) {
  created = {};
  QORISpecObject_var feature;
  try {
    feature = InstanciateStartUp(MfIntersectionEdge);
    const auto brep = As<QORIMfBRep>(feature);
    QORMfAssume(bool(brep), "!!brep");
    // Init returns 0 on success. The output is set only then, so an empty output is what tells the
    // last line to take the feature away.
    if (brep->Init(QORIBRepAccess_var(), As<QORISpecObject>(support), MfRelimitedBRepType, mode,
                   MFBRepVersion_CURRENT) == 0)
      created = brep;
  } catch (const QORThrown& error) {
    FlushModelerError(error);
    created = {};
  }
  // An edge whose initialisation failed designates nothing: it does not stay in the container.
  if (!created) RemoveFromContainer(feature);
}

// Converts errors to a status for callers that cannot take exceptions of the modeler.
// CreateMfIntersectionEdge already absorbs modeler errors itself, so S_OK does not prove that an
// edge was made: created has to be tested too. Errors of other classes still leave as exceptions.
HRESULT QORMfBRepFactory::CreateIntersectionEdge(const QORBaseUnknown_var& access, std::uint32_t mode,
                                                 const QORBaseUnknown_var& support, QORIZviUseMfBRep_var& created) {
  created = {};
  HRESULT status = S_OK;
  try {
    QORIMfBRep_var edge;
    CreateMfIntersectionEdge(edge, As<QORIBRepAccess>(access), mode, support);
    created = As<QORIZviUseMfBRep>(edge);
  } catch (const QORThrown& error) {
    FlushModelerError(error);
    status = E_FAIL;
  }
  return status;
}

// The type is always functional and does not depend on the mode. An access that is no edge, or an
// empty one, leaves the result empty without an error.
void QORMfBRepFactory::CreateMfInitialEdge(QORIMfBRep_var& created, const QORIBRepAccess_var& access,
                                           std::uint32_t mode, const QORBaseUnknown_var& support) {
  created = {};
  try {
    if (As<QORIREdge>(access))
      CreateMfBRepFromAccess(created, access, MfInitialEdge, MfFunctionalBRepType, mode, support);
  } catch (const QORThrown& error) {
    FlushModelerError(error);
    created = {};
  }
}

// The copy is always made with the initial edge start-up, whatever brep is. A source without the
// initial edge interface therefore cannot be copied: the new feature is removed again and the
// result stays empty.
void QORMfBRepFactory::CopyMfBRep(QORIMfBRep_var& created, const QORIMfBRep_var& brep) {
  created = {};
  QORMfAssume(bool(brep), "!!BrepToCopy");
  const QORISpecObject_var feature = InstanciateStartUp(MfInitialEdge);
  const auto copy = As<QORIMfBRep>(feature);
  QORMfAssume(bool(copy), "!!MfBRep");
  if (CopyInitialEdgeOperands(feature, brep)) {
    created = copy;
    return;
  }
  // A copy that could not take its operands is not left in the container.
  RemoveFromContainer(feature);
}

// Returns false at the first step that fails and removes nothing itself; the caller takes the copy
// out of the container. The copy is usable only if true is returned, since it may have received
// just one operand before a failure.
bool QORMfBRepFactory::CopyInitialEdgeOperands(const QORISpecObject_var& copy, const QORIMfBRep_var& source) {
  const auto to = As<QORIMfInitialEdge>(copy);
  const auto from = As<QORIMfInitialEdge>(source);
  if (!to || !from) return false;
  const auto operand1 = As<QORIFeaturize>(from->GetBRep1());
  const auto operand2 = As<QORIFeaturize>(from->GetBRep2());
  if (!operand1 || !operand2) return false;
  // The operands are duplicated so that the copy does not share its operand features with the
  // source. Both duplicates must exist before either is set.
  const QORISpecObject_var duplicate1 = operand1->FeaturizeF(MfDuplicateFeature);
  const QORISpecObject_var duplicate2 = operand2->FeaturizeF(MfDuplicateFeature);
  if (!duplicate1 || !duplicate2) return false;
  // A negative status means failure. The second operand is not set once the first was refused.
  if (to->SetBRep1(duplicate1) < 0 || to->SetBRep2(duplicate2) < 0) return false;
  // Comes last because both operands have to be in place before the result is initialised.
  to->InitResult();
  return true;
}
