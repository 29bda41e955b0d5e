// The B-rep feature factory's faces, edges and vertices described by the features that generated them: a
// feature and a keyword, the B-rep features of the faces a fillet or chamfer stands between, a sketch
// profile element a face was extruded from, or parallel lists whose count tells what is meant.
//
// Each builds the extended label first, then chooses a support, then makes the feature through the label
// form of its kind, with featurize mode 0 and the current B-rep version.

#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

/// Every label here is built with the builders' mode 0.
constexpr int kLabelMode = 0;

/// @name What a label is built from and the supports chosen for it.
///@{
/// The label of a B-rep feature; empty for none.
QORUnicodeString EtiquetteOf(const QORIMfBRep_var& brep) { return brep ? brep->GetEtiquette() : QORUnicodeString(); }

// Turns the feature handle into the base handle the label forms take, without any lookup. The
// feature itself becomes the support, which is what separates this helper from ResultOutSupport.
QORBaseUnknown_var AsSupport(const QORISpecObject_var& feature) { return feature; }

/// A feature's result out, as the support of a new B-rep feature.
QORBaseUnknown_var ResultOutSupport(const QORISpecObject_var& feature) {
  // The contextual faces use this one: their support is what the feature produced, not the
  // feature. Swapping it for AsSupport alone would leave the label unchanged but tie the new face
  // to another object.
  return AsSupport(QORMfProceduralServices::GetFeatResultOut(feature, 0));
}
///@}

}  // namespace

// ---- Faces of prisms and contextual faces -----------------------------------------------------------------

void QORMfBRepFactory::CreateMfFsurFromPrismKeyword(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                                    const QORUnicodeString& keyword,
                                                    const QORUnicodeString& profileName,
                                                    const QORIContainer_var& container) {
  // The output handle is emptied before any call that may raise, so a caller that catches the
  // error never finds the result of an earlier call in it. The other creators that build a label
  // keep the same order.
  created = {};
  // BuildPrismEtiquette takes a syntax code and not the keyword text, so the keyword is translated
  // first. The feature takes part in the translation, so the code must be asked for with the same
  // feature the label is then built for.
  const int code = QOREtiquetteServices::SyntaxeFsur(feature, keyword);
  QORUnicodeString label;
  // This builder returns the label through its fourth argument, unlike the CreateGNExtendedLabel
  // family, which returns it by value.
  QOREtiquetteServices::BuildPrismEtiquette(feature, code, profileName, label, kLabelMode);
  // The prism itself is the support here, and the last argument 0 is the featurize mode.
  CreateMfFsurFromLabel(created, label, AsSupport(feature), container, 0);
}

// The context is the label of an existing B-rep feature plus a free text. An empty brep is not
// refused here: EtiquetteOf turns it into an empty label, which goes to the label service like any
// other.
void QORMfBRepFactory::CreateMfFsurContextual(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                              const QORIMfBRep_var& brep, const QORUnicodeString& text,
                                              const QORIContainer_var& container) {
  created = {};
  // Only the label of brep enters the description. The B-rep feature itself is not handed on,
  // neither to the label service nor to the creator.
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabelContextual(feature, EtiquetteOf(brep), text, kLabelMode);
  CreateMfFsurFromLabel(created, label, ResultOutSupport(feature), container, 0);
}

// Contextual face described by three B-rep features. Their labels go to the service in the
// caller's order, and nothing here sorts them or checks that they differ or are present.
void QORMfBRepFactory::CreateMfFsurContextualTriTgt(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                                    const QORIMfBRep_var& brep1, const QORIMfBRep_var& brep2,
                                                    const QORIMfBRep_var& brep3, const QORIContainer_var& container) {
  created = {};
  const QORUnicodeString label = QOREtiquetteServices::CreateGNExtendedLabelContextualTriTgt(
      feature, EtiquetteOf(brep1), EtiquetteOf(brep2), EtiquetteOf(brep3), kLabelMode);
  CreateMfFsurFromLabel(created, label, ResultOutSupport(feature), container, 0);
}

// Two-face variant of the contextual face. It differs from the three-label one only in the label
// service it calls; the support is again the result out of the generating feature.
void QORMfBRepFactory::CreateMfFsurContextualFaceFace(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                                      const QORIMfBRep_var& brep1, const QORIMfBRep_var& brep2,
                                                      const QORIContainer_var& container) {
  created = {};
  const QORUnicodeString label = QOREtiquetteServices::CreateGNExtendedLabelContextualFaceFace(
      feature, EtiquetteOf(brep1), EtiquetteOf(brep2), kLabelMode);
  CreateMfFsurFromLabel(created, label, ResultOutSupport(feature), container, 0);
}

// Variant without a text. It calls the shorter label overload instead of passing an empty text, so
// the label service decides what a description without text looks like.
void QORMfBRepFactory::CreateMfFsurContextual(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                              const QORIMfBRep_var& brep, const QORIContainer_var& container) {
  created = {};
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabelContextual(feature, EtiquetteOf(brep), kLabelMode);
  CreateMfFsurFromLabel(created, label, ResultOutSupport(feature), container, 0);
}

// The caller's support is passed on as it is, even when empty. The label form then applies the
// result support rule of relimited faces to it, so an empty support is dealt with there and not
// here.
void QORMfBRepFactory::CreateMfRsurContextual(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                              const QORIMfBRep_var& brep, const QORBaseUnknown_var& support,
                                              const QORIContainer_var& container) {
  created = {};
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabelContextual(feature, EtiquetteOf(brep), kLabelMode);
  CreateMfRsurFromLabel(created, label, support, container, 0);
}

// Builds the same label as the functional overload that takes one B-rep feature and no text. The
// difference lies in the creator called at the end, which makes a relimited face.
void QORMfBRepFactory::CreateMfRsurContextual(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                              const QORIMfBRep_var& brep, const QORIContainer_var& container) {
  created = {};
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabelContextual(feature, EtiquetteOf(brep), kLabelMode);
  CreateMfRsurFromLabel(created, label, ResultOutSupport(feature), container, 0);
}

// ---- Faces named by keywords ------------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfFsurFromProfileElements(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                                       const QORUnicodeString& keyword,
                                                       const QORISpecObject_var& profileElement1,
                                                       const QORISpecObject_var& profileElement2,
                                                       const QORIContainer_var& container) {
  // The three inputs are checked before the label is built, so a missing one is reported by name.
  // The order of the checks decides the message: with all three empty, the caller reads "Undefined
  // first profile element".
  created = {};
  if (!profileElement1) QORMfRaiseInternal(L"Undefined first profile element");
  if (!profileElement2) QORMfRaiseInternal(L"Undefined second profile element");
  if (!feature) QORMfRaiseInternal(L"Undefined mechanical feature");
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabel(feature, keyword, profileElement1, profileElement2, kLabelMode);
  // The feature is the support; the two profile elements appear in the label only.
  CreateMfFsurFromLabel(created, label, AsSupport(feature), container, 0);
}

// The second feature is optional. The shorter overload reaches this code with an empty feature2,
// so a check that refuses an empty one here would break every call without a second feature.
void QORMfBRepFactory::CreateMfFsurFromKeyword(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                               const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                               const QORIContainer_var& container) {
  created = {};
  const QORUnicodeString label = QOREtiquetteServices::CreateGNExtendedLabel(feature, keyword, feature2, kLabelMode);
  CreateMfFsurFromLabel(created, label, AsSupport(feature), container, 0);
}

// Passes an explicit empty feature handle to select the longer overload, which also empties the
// output. The label code therefore exists once for both forms.
void QORMfBRepFactory::CreateMfFsurFromKeyword(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                               const QORUnicodeString& keyword, const QORIContainer_var& container) {
  CreateMfFsurFromKeyword(created, feature, keyword, QORISpecObject_var(), container);
}

// The two shorter relimited keyword overloads end here. The support is used as given, so those
// overloads must choose one before they call.
void QORMfBRepFactory::CreateMfRsurFromKeyword(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                               const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                               const QORBaseUnknown_var& support, const QORIContainer_var& container) {
  created = {};
  const QORUnicodeString label = QOREtiquetteServices::CreateGNExtendedLabel(feature, keyword, feature2, kLabelMode);
  CreateMfRsurFromLabel(created, label, support, container, 0);
}

// The default support is the feature itself, not its result out as for the relimited contextual
// face. The result rule of the relimited kind is applied later, inside the label form.
void QORMfBRepFactory::CreateMfRsurFromKeyword(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                               const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                               const QORIContainer_var& container) {
  CreateMfRsurFromKeyword(created, feature, keyword, feature2, AsSupport(feature), container);
}

// Goes straight to the full form with an empty second feature and the feature as support, not
// through the overload above, so a change of the default support has to be made in both.
void QORMfBRepFactory::CreateMfRsurFromKeyword(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                               const QORUnicodeString& keyword, const QORIContainer_var& container) {
  CreateMfRsurFromKeyword(created, feature, keyword, QORISpecObject_var(), AsSupport(feature), container);
}

// ---- Faces extruded from a profile element ----------------------------------------------------------------

QORUnicodeString QORMfBRepFactory::ProfileElementLabel(const QORISpecObject_var& profileElement,
                                                       QORISpecObject_var& firstUser) {
  // Walks up from the profile element to its mechanical father, requires that father to be a
  // sketch, and asks for the first feature GetFirstEmpreinte finds for the sketch. That feature,
  // not the sketch, is what the face is described by.
  const auto mechanical = As<QORIMechanicalFeature>(profileElement);
  QORMfAssume(bool(mechanical), "!!QORIMechanicalFeature_var(ProfilElement)");
  const QORIMechanicalFeature_var father = mechanical->GetMechanicalFather();
  // Returns without writing firstUser when the father is no sketch. The caller must therefore pass
  // in an empty handle, and must test firstUser afterwards, since it is the sign that a label was
  // built.
  if (!As<QORISketch>(father)) return {};
  firstUser = QORMfBRepUtils::GetFirstEmpreinte(As<QORISpecObject>(father));
  if (!firstUser) return {};
  // firstUser is the generating feature of the label and the profile element its second feature.
  // The caller uses the same firstUser as support, so label and support refer to one feature.
  return QOREtiquetteServices::CreateGNExtendedLabel(firstUser, MfKeyExtrudedFrom, profileElement, kLabelMode);
}

// An element whose father is no sketch, or whose sketch has no such feature, gives an empty result
// and no error. Callers have to test the handle.
void QORMfBRepFactory::CreateMfFsurFromProfileElement(QORIMfFsur_var& created, const QORISpecObject_var& profileElement,
                                                      const QORIContainer_var& container) {
  created = {};
  QORISpecObject_var firstUser;
  const QORUnicodeString label = ProfileElementLabel(profileElement, firstUser);
  if (firstUser) CreateMfFsurFromLabel(created, label, AsSupport(firstUser), container, 0);
}

// Follows the same path as the functional form, with a relimited face at the end.
void QORMfBRepFactory::CreateMfRsurFromProfileElement(QORIMfRsur_var& created, const QORISpecObject_var& profileElement,
                                                      const QORIContainer_var& container) {
  created = {};
  QORISpecObject_var firstUser;
  const QORUnicodeString label = ProfileElementLabel(profileElement, firstUser);
  if (!firstUser) return;
  // The relimited label form fills a general B-rep feature handle, while this method promises a
  // face handle. The local handle bridges the two, and the conversion leaves the result empty if
  // the feature made has no QORIMfRsur interface.
  QORIMfBRepFeature_var made;
  CreateMfRsurFromLabel(made, label, AsSupport(firstUser), container, 0);
  created = As<QORIMfRsur>(made);
}

// ---- Edges between two named faces ------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfFedgeFromKeywords(QORIMfFedge_var& created, const QORISpecObject_var& feature,
                                                 const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                                 const QORISpecObject_var& feature3, const QORUnicodeString& keyword2,
                                                 const QORISpecObject_var& feature4,
                                                 const QORIContainer_var& container) {
  // The edge is described by its two faces: feature, keyword and feature2 name the first,
  // feature3, keyword2 and feature4 the second. The arguments go to the label service in that
  // order.
  created = {};
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabel(feature, keyword, feature2, feature3, keyword2, feature4, kLabelMode);
  // Both generating features compete for the support, and GetInitialFeature picks between feature
  // and feature3. The secondary features feature2 and feature4 have no say in it.
  const QORISpecObject_var support = QORMfProceduralServices::GetInitialFeature(feature, feature3);
  CreateMfFedgeFromLabel(created, label, AsSupport(support), container, 0);
}

// Takes the support from the caller and does not look at the two generating features for one. Only
// the label depends on them.
void QORMfBRepFactory::CreateMfRedgeFromKeywords(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                                 const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                                 const QORISpecObject_var& feature3, const QORUnicodeString& keyword2,
                                                 const QORISpecObject_var& feature4, const QORBaseUnknown_var& support,
                                                 const QORIContainer_var& container) {
  created = {};
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabel(feature, keyword, feature2, feature3, keyword2, feature4, kLabelMode);
  CreateMfRedgeFromLabel(created, label, support, container, 0);
}

// The default support is feature3, the generating feature of the second face. The order in which a
// caller names the two faces therefore decides the support, unlike the functional edge, which asks
// GetInitialFeature.
void QORMfBRepFactory::CreateMfRedgeFromKeywords(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                                 const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                                 const QORISpecObject_var& feature3, const QORUnicodeString& keyword2,
                                                 const QORISpecObject_var& feature4,
                                                 const QORIContainer_var& container) {
  CreateMfRedgeFromKeywords(created, feature, keyword, feature2, feature3, keyword2, feature4, AsSupport(feature3),
                            container);
}

// ---- Vertices, edges and faces by dimension ---------------------------------------------------------------

void QORMfBRepFactory::CreateMfFBRep(QORIMfBRep_var& created, const QORListValQORISpecObject_var& features,
                                     const QORListValQORUnicodeString& keys,
                                     const QORListValQORISpecObject_var& contexts, const QORBaseUnknown_var& support,
                                     const QORIContainer_var& container) {
  // The dimension starts at -1, a value none of the cases below handles. If the label service does
  // not set it, control ends in the default branch and raises.
  created = {};
  int dimension = -1;
  // The service does two jobs: it builds the label from the three parallel lists, and it reports
  // through dimension which kind of cell they describe. The switch has to come after this call.
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabel(features, keys, contexts, dimension, kLabelMode);
  const int count = features.Size();
  // A support given by the caller always wins. The branches below look for one only while chosen
  // is empty.
  QORBaseUnknown_var chosen = support;
  switch (dimension) {
    case QORCellDimension::Vertex: {
      // A default is chosen only from three features up. With one or two features the empty
      // support goes on to the label form, whose feature rule then has to deal with it.
      if (!chosen && count > 2) chosen = AsSupport(QORMfProceduralServices::GetInitialFeature(features));
      // The creator takes its output by reference to its own handle type, so each branch needs a
      // local handle of that type before the result can be widened into created.
      QORIMfFvertex_var vertex;
      CreateMfFvertexFromLabel(vertex, label, chosen, container, 0);
      created = vertex;
      return;
    }
    case QORCellDimension::Edge: {
      // The default needs exactly two features, one for each face of the edge. With one or three
      // features, the support stays empty.
      if (!chosen && count == 2) chosen = AsSupport(QORMfProceduralServices::GetInitialFeature(features));
      QORIMfFedge_var edge;
      CreateMfFedgeFromLabel(edge, label, chosen, container, 0);
      created = edge;
      return;
    }
    case QORCellDimension::Face: {
      // These lists count from 1, so features[1] is the first feature. The count check keeps an
      // empty list from being indexed.
      if (!chosen && count > 0) chosen = AsSupport(features[1]);
      QORIMfFsur_var face;
      CreateMfFsurFromLabel(face, label, chosen, container, 0);
      created = face;
      return;
    }
    default:
      // Reached for a dimension other than vertex, edge or face, including the initial -1. The
      // output is still empty at this point.
      QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, __FILE__, __LINE__, L"Invalid Dimension !");
  }
}

// Relimited counterpart of CreateMfFBRep, with the same label call. It differs in the creators and
// in the default supports, and it refuses vertices.
void QORMfBRepFactory::CreateMfRBRep(QORIMfBRep_var& created, const QORListValQORISpecObject_var& features,
                                     const QORListValQORUnicodeString& keys,
                                     const QORListValQORISpecObject_var& contexts, const QORBaseUnknown_var& support,
                                     const QORIContainer_var& container) {
  created = {};
  int dimension = -1;
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabel(features, keys, contexts, dimension, kLabelMode);
  const int count = features.Size();
  QORBaseUnknown_var chosen = support;
  QORIMfBRepFeature_var made;
  switch (dimension) {
    case QORCellDimension::Edge:
      // The functional edge takes the initial feature of the two, this one the last. With any
      // other count and no support from the caller, the support stays empty.
      if (!chosen && count == 2) chosen = AsSupport(QORMfProceduralServices::GetLastFeature(features));
      CreateMfRedgeFromLabel(made, label, chosen, container, 0);
      break;
    case QORCellDimension::Face:
      // A relimited face stands on the result out of the first feature, where the functional face
      // uses that feature itself.
      if (!chosen && count > 0) chosen = ResultOutSupport(features[1]);
      CreateMfRsurFromLabel(made, label, chosen, container, 0);
      break;
    default:
      // A relimited vertex does not exist.
      QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, __FILE__, __LINE__, L"feature RVertex !!");
  }
  // Both creators fill the same general handle, so one assignment after the switch serves them.
  // The default branch raises and does not get here.
  created = made;
}
