// The conversions of the B-rep feature factory: a new feature of a given kind that names the same
// sub-element as a B-rep feature already held (a copy, a functional feature from a relimited one or the
// reverse, a relimited copy of a super B-rep), and the propagations those copies need.
//
// The new feature keeps the source's label and featurize mode and, unless the caller gives another, its
// support; it always gets the current B-rep version.

#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagFactManager.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagation.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"

namespace {

using Rule = QORMfBRepKind::SupportRule;

// Each entry joins the start-up to instantiate, the B-rep type given to Init and the rule for the
// support. The functional face and edge and the three vertex kinds follow the feature rule; the
// relimited, border and wire faces and edges follow the result rule. A conversion chooses its
// target by choosing an entry.
constexpr QORMfBRepKind kFsur{MfFSUR, MfFunctionalBRepType, Rule::Feature};
constexpr QORMfBRepKind kRsur{MfRSUR, MfRelimitedBRepType, Rule::Result};
constexpr QORMfBRepKind kFedge{MfFEDGE, MfFunctionalBRepType, Rule::Feature};
constexpr QORMfBRepKind kRedge{MfREDGE, MfRelimitedBRepType, Rule::Result};
constexpr QORMfBRepKind kFvertex{MfFVERTEX, MfFunctionalBRepType, Rule::Feature};
constexpr QORMfBRepKind kBorderFvertex{MfBORDERFVERTEX, MfBorderBRepType, Rule::Feature};
constexpr QORMfBRepKind kBorderRedge{MfBORDERREDGE, MfBorderBRepType, Rule::Result};
constexpr QORMfBRepKind kWireFvertex{MfWIREFVERTEX, MfWireBRepType, Rule::Feature};
constexpr QORMfBRepKind kWireRedge{MfWIREREDGE, MfWireBRepType, Rule::Result};

/// The featurize mode word of a B-rep feature; 0 when it shows no private side.
std::uint32_t FeaturizeModeOf(const QORIMfBRep_var& brep) {
  const auto priv = As<QORIMfBRepPriv>(brep);
  return priv ? priv->GetFeaturizeMode() : 0;
}

/// The support the caller gives, or else the source's own.
QORBaseUnknown_var SupportOrSources(const QORBaseUnknown_var& support, const QORIMfBRep_var& brep) {
  // The source is asked for its support only when the caller gives none.
  return support ? support : brep->GetSupport();
}

// Functional and relimited forms both count, so a conversion guarded by this test or by IsEdge
// accepts either form as its source.
bool IsFace(const QORIMfBRep_var& brep) { return As<QORIMfFsur>(brep) || As<QORIMfRsur>(brep); }
bool IsEdge(const QORIMfBRep_var& brep) { return As<QORIMfFedge>(brep) || As<QORIMfRedge>(brep); }

}  // namespace

// The common path of the label-based conversions: it settles the support, makes the feature from
// the source's label, then asks it for the wanted interface. The source is used without a test, so
// callers must have checked it for null.
template <class Result>
void QORMfBRepFactory::ConvertFromMfBRep(QORHandle<Result>& created, const QORMfBRepKind& kind,
                                         const QORIMfBRep_var& brep, const QORBaseUnknown_var& support) {
  created = {};
  // The access passed is empty, so no support can be drawn from one. That is why callers settle
  // the support beforehand, mostly through SupportOrSources.
  const QORBaseUnknown_var found = SupportOf(kind, QORIBRepAccess_var(), support, 0u);
  QORIMfBRep_var made;
  CreateMfBRepFromLabel(made, brep->GetEtiquette(), kind.startUp, kind.brepType, FeaturizeModeOf(brep), found,
                        MFBRepVersion_CURRENT);
  // The result is null when the new feature does not answer the interface asked for.
  created = As<Result>(made);
}

// ---- Copies of one kind -----------------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfFvertexFromMfBRep(QORIMfFvertex_var& created, const QORIMfBRep_var& brep) {
  // The result is cleared first, so a source of another kind yields null without an error, whereas
  // a null source breaks the assumption below. The other single-kind copies work the same way.
  created = {};
  QORMfAssume(bool(brep), "!!brep");
  if (As<QORIMfFvertex>(brep)) ConvertFromMfBRep(created, kFvertex, brep, SupportOrSources({}, brep));
}

void QORMfBRepFactory::CreateMfBorderFvertexFromMfBRep(QORIMfBorderFvertex_var& created, const QORIMfBRep_var& brep) {
  created = {};
  QORMfAssume(bool(brep), "!!brep");
  if (As<QORIMfBorderFvertex>(brep)) ConvertFromMfBRep(created, kBorderFvertex, brep, SupportOrSources({}, brep));
}

void QORMfBRepFactory::CreateMfWireFvertexFromMfBRep(QORIMfWireFvertex_var& created, const QORIMfBRep_var& brep) {
  created = {};
  QORMfAssume(bool(brep), "!!brep");
  if (As<QORIMfWireFvertex>(brep)) ConvertFromMfBRep(created, kWireFvertex, brep, SupportOrSources({}, brep));
}

void QORMfBRepFactory::CreateMfBorderRedgeFromMfBRep(QORIMfBorderRedge_var& created, const QORIMfBRep_var& brep,
                                                     const QORBaseUnknown_var& support) {
  created = {};
  QORMfAssume(bool(brep), "!!brep");
  // Here the caller may move the copy to another support; the vertex copies above offer no such
  // choice and keep the source's.
  if (As<QORIMfBorderRedge>(brep)) ConvertFromMfBRep(created, kBorderRedge, brep, SupportOrSources(support, brep));
}

void QORMfBRepFactory::CreateMfWireRedgeFromMfBRep(QORIMfWireRedge_var& created, const QORIMfBRep_var& brep,
                                                   const QORBaseUnknown_var& support) {
  created = {};
  QORMfAssume(bool(brep), "!!brep");
  if (As<QORIMfWireRedge>(brep)) ConvertFromMfBRep(created, kWireRedge, brep, SupportOrSources(support, brep));
}

// ---- Faces ------------------------------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfFsurFromMfBRep(QORIMfFsur_var& created, const QORIMfBRep_var& brep) {
  created = {};
  QORMfAssume(bool(brep), "!!brep");
  // A functional face is copied by label. A relimited one takes the other branch, which builds
  // from an access and not from the label.
  if (As<QORIMfFsur>(brep)) {
    ConvertFromMfBRep(created, kFsur, brep, SupportOrSources({}, brep));
  } else if (As<QORIMfRsur>(brep)) {
    // A relimited face becomes the functional face of the first face it resolves to.
    const QORListValQORBaseUnknown_var faces = brep->GetRSurs(0);
    // These lists count from 1, so the first face is faces[1]. An empty list, or a first entry
    // that is no access, ends in a null result.
    const QORIBRepAccess_var first = faces.Size() > 0 ? As<QORIBRepAccess>(faces[1]) : QORIBRepAccess_var();
    if (!first) return;
    // Although the face comes from the resolved access, the featurize mode and the support are
    // still those of the relimited source.
    CreateMfFsur(created, first, FeaturizeModeOf(brep), brep->GetSupport());
  }
}

void QORMfBRepFactory::CreateMfRsurFromMfBRep(QORIMfRsur_var& created, const QORIMfBRep_var& brep,
                                              const QORBaseUnknown_var& support) {
  created = {};
  QORMfAssume(bool(brep), "!!brep");
  // A functional face is accepted as well as a relimited one, so this serves both as a copy and as
  // the change from functional to relimited.
  if (IsFace(brep)) ConvertFromMfBRep(created, kRsur, brep, SupportOrSources(support, brep));
}

// ---- Edges ------------------------------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfFedgeFromMfBRep(QORIMfFedge_var& created, const QORIMfBRep_var& brep) {
  created = {};
  QORMfAssume(bool(brep), "!!brep");
  if (As<QORIMfFedge>(brep)) {
    ConvertFromMfBRep(created, kFedge, brep, SupportOrSources({}, brep));
  } else if (As<QORIMfRedge>(brep)) {
    // A relimited edge becomes functional on the feature that first made both of its faces.
    const QORListValQORBaseUnknown_var firstSide = brep->GetFaces(1);
    // The two calls give the faces on either side of the edge. If either side is empty the
    // conversion stops with a null result, because both faces are needed to find their common
    // feature.
    const QORListValQORBaseUnknown_var secondSide = brep->GetFaces(2);
    if (firstSide.Size() == 0 || secondSide.Size() == 0) return;
    QORListPtrQORBrpObject nodes;
    const auto face1 = As<QORIBRepAccess>(firstSide[1]);
    const auto face2 = As<QORIBRepAccess>(secondSide[1]);
    if (face1 && face2) {
      QORBrpObject* node1 = face1->GetTopologyNode();
      QORBrpObject* node2 = face2->GetTopologyNode();
      // The nodes go in as a pair or not at all, so the search is never made on one face alone.
      if (node1 && node2) {
        nodes.Append(node1);
        nodes.Append(node2);
      }
    }
    const QORISpecObject_var initial = QORMfGNServices::GetInitialFeature(
        nodes, nullptr, QORMfNodeReportType(0), MfFathersOrSons_InitialOnly, MfRelimitedBRepType);
    // The feature found replaces the source's own support here, while the label and featurize mode
    // still come from the relimited edge.
    ConvertFromMfBRep(created, kFedge, brep, initial);
  }
}

void QORMfBRepFactory::CreateMfRedgeFromMfBRep(QORIMfRedge_var& created, const QORIMfBRep_var& brep,
                                               const QORBaseUnknown_var& support) {
  created = {};
  QORMfAssume(bool(brep), "!!brep");
  // The support is settled before the branch because CreateMfRBRepFromSuperBRep does not fall back
  // on the source's support itself.
  const QORBaseUnknown_var found = SupportOrSources(support, brep);
  // A super B-rep cannot go through the plain conversion, which would carry over its label but not
  // its propagation or its initial and backup B-reps.
  if (brep->IsSuperBRepMode(MfSuperBRep)) {
    // The other path also accepts faces, border edges and wire edges; stopping them here avoids
    // making a feature that could not be returned as a relimited edge.
    if (!IsEdge(brep)) return;
    QORIMfBRep_var made;
    CreateMfRBRepFromSuperBRep(made, brep, found);
    created = As<QORIMfRedge>(made);
    return;
  }
  if (IsEdge(brep)) ConvertFromMfBRep(created, kRedge, brep, found);
}

// ---- Super B-reps -----------------------------------------------------------------------------------------

namespace {

/// The relimited kind a super B-rep source is copied into; null for a source of no such kind.
const QORMfBRepKind* RelimitedKindOf(const QORIMfBRep_var& brep) {
  // Functional sources map to relimited kinds too: a functional edge gives kRedge, just as a
  // relimited one does. Vertices match none of the tests and give null.
  if (IsFace(brep)) return &kRsur;
  if (IsEdge(brep)) return &kRedge;
  if (As<QORIMfBorderRedge>(brep)) return &kBorderRedge;
  if (As<QORIMfWireRedge>(brep)) return &kWireRedge;
  return nullptr;
}

/// Gives the new super B-rep feature the initial and backup B-reps of the source's, in their order.
void CopyInitsAndSecours(const QORIMfSuperBRepFeature_var& from, const QORIMfSuperBRepFeature_var& to) {
  // Indexes run from 1 up to and including the count, so 2 initial B-reps are added as 1, then 2.
  for (int i = 1; i <= from->GetNbInits(); ++i) to->AddInit(from->GetInit(i));
  const int secours = from->GetNbSecours();
  // Explicit backups take precedence over the automatic setting. With 3 backups, those 3 are
  // copied and the automatic setting is not looked at; only with none is it carried over.
  if (secours > 0) {
    for (int i = 1; i <= secours; ++i) to->AddSecours(from->GetSecours(i));
  } else if (from->IsWithAutomaticSecours()) {
    to->SetWithAutomaticSecours();
  }
}

}  // namespace

// The source must be a super B-rep with a super B-rep feature, and its kind must be known, before
// anything is made. The plain conversion then creates the relimited feature, which is turned into
// a super B-rep and filled from the source. The result is handed over last, so a caller never
// receives one that is only partly filled.
void QORMfBRepFactory::CreateMfRBRepFromSuperBRep(QORIMfBRep_var& created, const QORIMfBRep_var& brep,
                                                  const QORBaseUnknown_var& support) {
  created = {};
  QORMfAssume(bool(brep), "!!brep");
  const auto superBRep = As<QORIMfSuperBRep>(brep);
  QORMfAssume(bool(superBRep), "!!superbrep");
  const QORIMfSuperBRepFeature_var sourceFeature = superBRep->GetSuperBRepFeature();
  QORMfAssume(bool(sourceFeature), "!!superbrepFeature");

  const QORMfBRepKind* kind = RelimitedKindOf(brep);
  if (!kind) return;
  QORIMfBRep_var made;
  ConvertFromMfBRep(made, *kind, brep, support);
  if (!made) return;

  // The new feature gets a propagation of its own and does not share the source's.
  const QORISpecObject_var propagation = CopyPropagation(As<QORISpecObject>(superBRep->GetPropagation()));
  // This must come before the new super B-rep feature is asked for and filled below. The flags are
  // fixed here and not read from the source.
  made->SetSuperBRep(propagation, MfSBWithoutSecoursInit | MfSBWithMonoBody);
  const auto madeSuperBRep = As<QORIMfSuperBRep>(made);
  const QORIMfSuperBRepFeature_var madeFeature =
      madeSuperBRep ? madeSuperBRep->GetSuperBRepFeature() : QORIMfSuperBRepFeature_var();
  QORMfAssume(bool(madeFeature), "!!superbrepFeature");
  CopyInitsAndSecours(sourceFeature, madeFeature);
  created = made;
}

// ---- Propagations -----------------------------------------------------------------------------------------

QORISpecObject_var QORMfBRepFactory::CreatePropagation(const QORUnicodeString& type) {
  // The container itself has to answer the propagation manager's interface; the factory does not
  // make propagations on its own.
  const auto manager = As<QORIMfPropagFactManager>(GetContainer());
  QORMfAssume(bool(manager), "!!PropagationFactoryManager");
  return As<QORISpecObject>(manager->CreatePropagation(type));
}

QORISpecObject_var QORMfBRepFactory::CopyPropagation(const QORISpecObject_var& propagation) {
  const auto typed = As<QORIMfPropagation>(propagation);
  // A null propagation and an object that is not a propagation are refused with the same message.
  QORMfAssume(bool(propagation) && bool(typed), "!!propagation");
  // Only the type name passes to the new propagation; no other setting of the source is read here.
  return CreatePropagation(typed->GetJournalingName());
}

QORISpecObject_var QORMfBRepFactory::CreatePropagationFromNamingReference(QORNamingReference* reference) {
  QORUnicodeString type;
  // The type is filled in by the decoding, so a reference that cannot be decoded raises before any
  // propagation is created.
  if (!QORMfJNServices::DecodePropagationNamingReference(reference, type))
    QORMfRaiseInternal(L"propagation non decodee");
  return CreatePropagation(type);
}
