// The colours, opacities and named applicative attributes of faces and other sub-elements for other
// applications: arguments checked, objects turned into accesses, the work handed to the attribute services.

#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"

#include <memory>
#include <vector>

#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBrepAttributesError.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrFtrBrepsAndFeature.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr int kAttributeManager = 1;
// Serves in both directions: for a value that could not be read, and for a value that a write
// leaves as it is.
constexpr int kUnchanged = -1;

/// One access a position, null for an object that is none.
QORListPtrQORIBRepAccess AccessesOf(const QORListValQORBaseUnknown_var& objects) {
  QORListPtrQORIBRepAccess accesses;
  for (const QORBaseUnknown_var& object : objects) accesses.Append(As<QORIBRepAccess>(object));
  return accesses;
}

bool HasAnAccess(const QORListPtrQORIBRepAccess& accesses) {
  for (const QORIBRepAccess_var& access : accesses)
    if (access) return true;
  return false;
}

/// The accesses of the list without its null entries, and for each of them its position in the list.
QORListPtrQORIBRepAccess Present(const QORListPtrQORIBRepAccess& faces, std::vector<int>& positions) {
  QORListPtrQORIBRepAccess present;
  for (int position = 1; position <= faces.Size(); ++position) {
    if (!faces[position]) continue;
    present.Append(faces[position]);
    positions.push_back(position);
  }
  return present;
}

/// Puts the values read for the present accesses back at their positions in the caller's list; a position
/// that holds no access gets the missing value.
void PlaceBack(const QORRawCollint& read, const std::vector<int>& positions, int size, QORRawCollint& out) {
  std::vector<int> placed(size, kUnchanged);
  for (std::size_t k = 0; k < positions.size() && static_cast<int>(k) < read.Size(); ++k)
    placed[positions[k] - 1] = read[static_cast<int>(k) + 1];
  out.RemoveAll();
  for (const int value : placed) out.Append(value);
}

/// Asks the operator of the first access for the colours of the accesses. The operators refuse a null face,
/// so only the accesses are asked and the answers are put back at the caller's positions; a position
/// without access reads as missing, which makes a full answer partial.
HRESULT ReadColours(const QORListPtrQORIBRepAccess& faces, QORRawCollint& red, QORRawCollint& green,
                    QORRawCollint& blue, QORRawCollint& opacity, const QORTrail& trail) {
  std::vector<int> positions;
  QORListPtrQORIBRepAccess asked = Present(faces, positions);
  std::unique_ptr<QORZvrGPOperator> op;
  // The first access that is not null chooses the operator for the whole list. If there is none,
  // or none is made for it, the call fails before the caller's lists are touched.
  if (!asked.IsEmpty()) QORZvrGPOperator::GetGPOperator(QORBaseUnknown_var(asked[1]), op);
  if (!op) return trail.Fail(300);
  QORRawCollint readRed, readGreen, readBlue, readOpacity;
  const HRESULT result = op->GetColorOnFaces(asked, readRed, readGreen, readBlue, readOpacity);
  // The lists are put back even when the operator failed, so after this point they have one value
  // per face whatever the result.
  PlaceBack(readRed, positions, faces.Size(), red);
  PlaceBack(readGreen, positions, faces.Size(), green);
  PlaceBack(readBlue, positions, faces.Size(), blue);
  PlaceBack(readOpacity, positions, faces.Size(), opacity);
  // Only S_OK is lowered to S_FALSE; a failure or an S_FALSE of the operator passes through
  // unchanged.
  if (result == S_OK && asked.Size() < faces.Size()) return S_FALSE;
  return result;
}

/// The outcome of one side (B-rep feature or nodes) of a face's removal: S_OK wins over S_FALSE, which wins
/// over E_FAIL.
void Merge(HRESULT& side, HRESULT outcome) {
  if (outcome == S_OK)
    side = S_OK;
  else if (outcome == S_FALSE && side != S_OK)
    side = S_FALSE;
}

/// The removal of named attributes over a list of faces: one manager, one feature-B-reps cache and one
/// ancestor counter for the whole call, and at most one error.
class AttributeRemoval {
 public:
  explicit AttributeRemoval(QORIZviFtrBRepManagerForZVD* manager) : manager_(manager) {}

  /// Removes the names from one face; false for a face that is no B-rep access.
  bool RemoveFrom(const QORIBRepAccess_var& access, const QORListValQORUnicodeString& names) {
    if (!access) return false;
    QORListPtrQORBrpObject nodes;
    access->GetNodes(nodes);
    QORINamingContext_var context;
    QORZvrBRepAttributeServices::GetNamingContext(access, context);
    QORListPtrQORBrpObject ancestors;
    for (QORBrpObject* node : nodes) QORZvrBRepAttributeServices::SearchGranFathers(node, ancestors, counter_, 0);
    // Several nodes of a face can lead to the same ancestor, which would otherwise be handled once
    // for each of them.
    ancestors.RemoveDuplicates();
    // Without nodes, ancestors or context there is nothing to work on; such a face makes the whole
    // call fail, even if the others succeed.
    if (nodes.IsEmpty() || ancestors.IsEmpty() || !context) {
      ++failed_;
      hard_ = true;
      return true;
    }
    HRESULT featureSide = E_FAIL;
    HRESULT nodeSide = E_FAIL;
    for (QORBrpObject* node : ancestors) {
      const QORISpecObject_var feature = QORZvrBRepAttributeServices::GetSpec(node, context);
      // The cache is shared by all faces, so features of one master meet the same record, from
      // which earlier faces have already taken their matches.
      QORZvrFtrBrepsAndFeature* record = feature ? cache_.GetRecord(cache_.FindOrCreate(feature, 0)) : nullptr;
      if (!record) {
        // An ancestor without record makes the call fail in the end, but the remaining ancestors
        // are still treated: a failed result does not mean that nothing was removed.
        hard_ = true;
        continue;
      }
      const HRESULT onFeature = RemoveFromBRepFeature(access, *record, names);
      Merge(featureSide, onFeature);
      // The outcome on the feature is passed on because it decides whether attributes left on the
      // node are worth an error.
      Merge(nodeSide, RemoveFromNode(node, feature, names, onFeature));
    }
    // One side that succeeded is enough. Unchanged needs both sides at S_FALSE: with no B-rep
    // feature found (S_FALSE) but attributes left on the node (E_FAIL), the face counts as failed.
    if (featureSide == S_OK || nodeSide == S_OK)
      ++succeeded_;
    else if (featureSide == S_FALSE && nodeSide == S_FALSE)
      ++unchanged_;
    else
      ++failed_;
    return true;
  }

  // Turns the counters into one result, given the number of faces in the caller's list. Of three
  // faces, three succeeded give S_OK, and two succeeded with one unchanged give S_FALSE. Any hard
  // failure comes before these counts.
  HRESULT Result(int faces) {
    if (hard_ || failed_ == faces) return Failure();
    if (succeeded_ == faces) return S_OK;
    if (failed_ > 0 || unchanged_ > 0) return S_FALSE;
    // Reached when the faces that are accesses all succeeded and the others were skipped.
    return S_OK;
  }

 private:
  HRESULT RemoveFromBRepFeature(const QORIBRepAccess_var& access, QORZvrFtrBrepsAndFeature& record,
                                const QORListValQORUnicodeString& names) {
    QORIMfBRep_var brep;
    record.FindMatchingBRepFeature(QORBaseUnknown_var(access), 0, manager_, brep, 0);
    // The result of the search is not used, since it can be a success without a feature; only
    // `brep` tells. Having no feature is not an error, the face simply has nothing on this side.
    if (!brep) return S_FALSE;
    QORListValQORUnicodeString removed;
    int count = 0;
    const HRESULT result = QORZvrBRepAttributeServices::RemoveAttributesOnFtrBRep(brep, names, removed, count);
    // S_FALSE with a count above 0 means that some of the names were removed, which counts as
    // success here; with a count of 0 it stays S_FALSE.
    return result == S_FALSE && count > 0 ? S_OK : result;
  }

  // A node without attributes is unchanged. Attributes are removed from the node itself only when
  // its feature is an import without link; in every other case they stay and this side fails.
  HRESULT RemoveFromNode(QORBrpObject* node, const QORISpecObject_var& feature, const QORListValQORUnicodeString& names,
                         HRESULT onFeature) {
    if (node->GetAttributeList().IsEmpty()) return S_FALSE;
    const HRESULT import = QORZvrBRepAttributeServices::IsImportWithoutLink(QORBaseUnknown_var(feature));
    if (import == S_OK) return QORZvrBRepAttributeServices::RemoveGNAttributesOnNode(node, names);
    // Only the first error is kept, so a call reports one at most, and none is made when the B-rep
    // feature already gave up its attributes.
    if (import == S_FALSE && !error_ && onFeature != S_OK)
      if (QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0); scope && scope->HasKNQ())
        error_ = QORZvrBrepAttributesError::Make(QORZvrBrepAttributesError::kLinkedAttributes);
    return E_FAIL;
  }

  // The stored error is reported only when the whole call fails; with a partial result it goes
  // unreported.
  HRESULT Failure() const { return error_ ? QORZvrBrepAttributesError::Report(error_, __FILE__, __LINE__) : E_FAIL; }

  QORIZviFtrBRepManagerForZVD* manager_;
  QORZvrFtrBrepsAndFeatureList cache_;
  QORZvrBrepAttributesError_var error_;
  int counter_ = 0;
  int succeeded_ = 0, unchanged_ = 0, failed_ = 0;
  bool hard_ = false;
};

}  // namespace

HRESULT QORZvrApplicativeAttributes::GetAttributesOnFaces(const QORListPtrQORIBRepAccess& faces,
                                                          QORListValQORUnicodeString* names,
                                                          QORListValQORBaseUnknown_var* values) {
  if (!names || !values || faces.IsEmpty()) return E_INVALIDARG;
  return QORZvrBRepAttributeServices::GetAttributesOnFaces(faces, names, values);
}

// Objects that are no access stay in the list as nulls, so the caller's positions remain valid.
HRESULT QORZvrApplicativeAttributes::GetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                          QORListValQORUnicodeString* names,
                                                          QORListValQORBaseUnknown_var* values) {
  if (faces.IsEmpty()) return E_INVALIDARG;
  return GetAttributesOnFaces(AccessesOf(faces), names, values);
}

HRESULT QORZvrApplicativeAttributes::GetAttributesOnSubElements(const QORListValQORBaseUnknown_var& elements,
                                                                QORListValQORUnicodeString* names,
                                                                QORListValQORBaseUnknown_var* values) {
  return GetAttributesOnFaces(elements, names, values);
}

HRESULT QORZvrApplicativeAttributes::GetColorsAndOpacityOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                                QORRawCollint& red, QORRawCollint& green,
                                                                QORRawCollint& blue, QORRawCollint& opacity) {
  constexpr QORTrail trail{"QORZvrApplicativeAttributes::GetColorsAndOpacityOnFaces"};
  if (faces.IsEmpty()) return trail.Fail(100, E_INVALIDARG);
  const QORListPtrQORIBRepAccess accesses = AccessesOf(faces);
  // A list without a single access is refused as a bad argument, before an operator is looked for.
  if (!HasAnAccess(accesses)) return trail.Fail(200, E_INVALIDARG);
  return ReadColours(accesses, red, green, blue, opacity, trail);
}

HRESULT QORZvrApplicativeAttributes::GetColorsOnFaces(const QORListPtrQORIBRepAccess& faces, QORRawCollint& red,
                                                      QORRawCollint& green, QORRawCollint& blue) {
  constexpr QORTrail trail{"QORZvrApplicativeAttributes::GetColorsOnFaces"};
  if (faces.IsEmpty()) return trail.Fail(100, E_INVALIDARG);
  // The operator reads colour and opacity together; the opacity is read here and dropped.
  QORRawCollint opacity;
  // A list holding only nulls is not refused above; it fails in ReadColours, where no operator can
  // be made.
  return ReadColours(faces, red, green, blue, opacity, trail);
}

HRESULT QORZvrApplicativeAttributes::GetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint& red,
                                                      QORRawCollint& green, QORRawCollint& blue) {
  if (faces.IsEmpty()) return E_INVALIDARG;
  return GetColorsOnFaces(AccessesOf(faces), red, green, blue);
}

HRESULT QORZvrApplicativeAttributes::SetAttributesOnFaces(const QORListPtrQORIBRepAccess& faces,
                                                          QORListValQORUnicodeString** names,
                                                          QORListValQORBaseUnknown_var** values,
                                                          QORRawCollint& failed) {
  // Names and values go together: both arrays or neither. Giving only one is refused, as its
  // entries would have no counterpart.
  if (faces.IsEmpty() || (!names) != (!values)) return E_INVALIDARG;
  // The colour lists are left empty, as the attribute mode given with them asks for no colour.
  return QORZvrBRepAttributeServices::SetAttributesOrColorOnFaces(faces, names, values, QORRawCollint(),
                                                                  QORRawCollint(), QORRawCollint(), QORRawCollint(),
                                                                  QORZvrBRepAttributeServices::kAttributes, failed);
}

HRESULT QORZvrApplicativeAttributes::SetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                          QORListValQORUnicodeString** names,
                                                          QORListValQORBaseUnknown_var** values,
                                                          QORRawCollint& failed) {
  if (faces.IsEmpty()) return E_INVALIDARG;
  return SetAttributesOnFaces(AccessesOf(faces), names, values, failed);
}

HRESULT QORZvrApplicativeAttributes::SetAttributesOnSubElements(const QORListValQORBaseUnknown_var& elements,
                                                                QORListValQORUnicodeString** names,
                                                                QORListValQORBaseUnknown_var** values,
                                                                QORRawCollint& failed) {
  return SetAttributesOnFaces(elements, names, values, failed);
}

HRESULT QORZvrApplicativeAttributes::SetColorsOnFaces(const QORListPtrQORIBRepAccess& faces, const QORRawCollint& red,
                                                      const QORRawCollint& green, const QORRawCollint& blue,
                                                      QORRawCollint& failed) {
  if (faces.IsEmpty()) return E_INVALIDARG;
  QORRawCollint opacity;
  // One entry per face at -1, so that setting a colour leaves the opacity of each face alone.
  for (int face = 1; face <= faces.Size(); ++face) opacity.Append(kUnchanged);
  return QORZvrBRepAttributeServices::SetAttributesOrColorOnFaces(faces, nullptr, nullptr, red, green, blue, opacity,
                                                                  QORZvrBRepAttributeServices::kColours, failed);
}

HRESULT QORZvrApplicativeAttributes::SetColorsOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                      const QORRawCollint& red, const QORRawCollint& green,
                                                      const QORRawCollint& blue, QORRawCollint& failed) {
  if (faces.IsEmpty()) return E_INVALIDARG;
  return SetColorsOnFaces(AccessesOf(faces), red, green, blue, failed);
}

// Splits each value object into four parallel lists, one entry per element, and sets them in a
// single call. Elements and values are matched by position, so three elements with two values are
// refused.
HRESULT QORZvrApplicativeAttributes::SetColorAndOpacityOnSubElements(const QORListValQORBaseUnknown_var& elements,
                                                                     QORList<QORVisPropertiesValues*>*& values) {
  constexpr QORTrail trail{"QORZvrApplicativeAttributes::SetColorAndOpacityOnSubElement"};
  if (!values || values->IsEmpty()) return trail.Fail(100, E_INVALIDARG);
  if (elements.IsEmpty()) return trail.Fail(200, E_INVALIDARG);
  if (elements.Size() != values->Size()) return trail.Fail(300, E_INVALIDARG);
  QORRawCollint red, green, blue, opacity;
  for (int position = 1; position <= values->Size(); ++position) {
    const QORVisPropertiesValues* given = (*values)[position];
    unsigned int r = 0, g = 0, b = 0, a = 0;
    // Both getters return 0 when the value is there. Colour and opacity are tested apart: an
    // object with only an opacity of 128 gives -1, -1, -1 and 128, and a null object gives -1 four
    // times.
    const bool colour = given && given->GetColor(r, g, b) == 0;
    red.Append(colour ? static_cast<int>(r) : kUnchanged);
    green.Append(colour ? static_cast<int>(g) : kUnchanged);
    blue.Append(colour ? static_cast<int>(b) : kUnchanged);
    opacity.Append(given && given->GetOpacity(a) == 0 ? static_cast<int>(a) : kUnchanged);
  }
  // The list of failed elements stays local; the caller learns of them only through the result.
  QORRawCollint failed;
  return QORZvrBRepAttributeServices::SetAttributesOrColorOnFaces(
      AccessesOf(elements), nullptr, nullptr, red, green, blue, opacity, QORZvrBRepAttributeServices::kColours, failed);
}

HRESULT QORZvrApplicativeAttributes::RemoveColorsOnFaces(const QORListValQORBaseUnknown_var& faces) {
  return QORZvrBRepAttributeServices::RemoveGPPropertyOnFaces(faces, QORVPColor);
}

// `names` is an array counted from 0 with one slot per face, so it needs at least as many slots as
// there are faces. A null slot stands for an empty list of names.
HRESULT QORZvrApplicativeAttributes::RemoveAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                             QORListValQORUnicodeString** names) {
  if (faces.IsEmpty() || !names) return E_INVALIDARG;
  // One feature found from the faces serves to make the manager used for the whole list.
  const QORISpecObject_var first = QORZvrFirstFeatureOf(faces);
  QORIZviFtrBRepManagerForZVD_var manager;
  // Without a manager nothing can be removed: the call fails rather than report an untouched part as done.
  if (!first || FAILED(QORZvrMakeAttributeManager(QORBaseUnknown_var(first), kAttributeManager, manager)) || !manager)
    return E_FAIL;
  AttributeRemoval removal(manager.Get());
  for (int face = 1; face <= faces.Size(); ++face) {
    const QORListValQORUnicodeString wanted = names[face - 1] ? *names[face - 1] : QORListValQORUnicodeString();
    // The answer for a face that is no access is ignored on purpose: the face is skipped and the
    // rest go on.
    removal.RemoveFrom(As<QORIBRepAccess>(faces[face]), wanted);
  }
  return removal.Result(faces.Size());
}

HRESULT QORZvrApplicativeAttributes::RemoveAttributesOnSubElements(const QORListValQORBaseUnknown_var& elements,
                                                                   QORListValQORUnicodeString** names) {
  return RemoveAttributesOnFaces(elements, names);
}
