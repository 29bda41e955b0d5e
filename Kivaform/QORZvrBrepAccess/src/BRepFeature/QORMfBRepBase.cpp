// The B-rep feature base: registration, construction, the stored flag word and its fields, the
// resolution-scope key, the support and label attributes, and the selector caches.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrBrepAccess/src/QORMfBRepBuildMemo.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

// Holds the state that the B-rep feature kinds share: a flag word kept as an attribute, the label
// and support attributes, and the cached scope and selectors. Reads of the flags go through
// StoredFields, which lets defaults be stored when there is no word and remembers the decoded
// fields while a build runs. Writes end in SetBRepInfo, which makes running builds forget them.
// The cached selectors belong to the cached scope and are dropped with it. The last methods are
// plain refusals for kinds to replace.
QOR_REGISTER(QORMfBRep)
    .Kind(2)
    .Base("QORMfGeom")
    .Extends("GeometricalSubElement")
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIMechanicalFeature, QORIZviMechanicalFeature,
             QORIMfGeom, QORIMfBRep, QORIMfBRepPriv>();

namespace {

/// The coloured-cell cache exists only when the colour cache switch answers this.
constexpr int kColorCacheOn = 3;

constexpr int kDestructorBreadcrumb = 9901;

// Leaves the handle alone when it already holds this object, so setting the same pointer again
// neither releases nor retakes it. A null object empties the cache.
template <class T>
void Replace(QORHandle<T>& cached, T* object) {
  if (cached.Get() != object) cached = QORHandle<T>(object);
}

}  // namespace

// ---- Construction -----------------------------------------------------------------------------------------

QORMfBRep::QORMfBRep() {
  // With the switch at any other value the pointer stays null, so users of the coloured cells must
  // test it first.
  if (QORMfBRepFLAGS::CACHE_FOR_COLORS() == kColorCacheOn)
    _coloredCells = std::make_unique<QORListValQORBaseUnknown_var>();
}

QORMfBRep::~QORMfBRep() {
  ReleaseSelectorCache();
  if (QORMfBRepFLAGS::CACHE_FOR_COLORS() == kColorCacheOn && _coloredCells) {
    // Nothing may leave a destructor, as an escaping exception would end the program. A failed
    // status and an exception are therefore both reported under the same breadcrumb, and the
    // destruction goes on.
    try {
      if (FAILED(ResetColoredCellListCache())) QORSysBftier(kDestructorBreadcrumb, "Erreur QORMfBRep destructor;", 0);
    } catch (...) {
      QORSysBftier(kDestructorBreadcrumb, "Erreur QORMfBRep destructor;", 0);
    }
    _coloredCells.reset();
  }
}

// Raises when the feature's identity has no attribute access, so callers use the result without a
// test. `where` is passed on so that the error can name the caller's place.
QORISpecAttrAccess_var QORMfBRep::RequireAccess(const QORRaisePair& site, std::source_location where) {
  QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(Identity());
  if (!access) QORMfRaiseNull(site, L"acc", where);
  return access;
}

// ---- The stored flag word ---------------------------------------------------------------------------------

bool QORMfBRep::GetBRepInfo(std::uint32_t& word) {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::ErrorTrace);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementBRepType(access);
  // With no stored word the argument is left as it was, so callers must set it themselves and heed
  // the result.
  if (!access->TestAttributeValue(key)) return false;
  word = static_cast<std::uint32_t>(access->GetInteger(key));
  return true;
}

int QORMfBRep::SetBRepInfo(std::uint32_t word) {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  // Running builds must forget the old fields whenever the word changes; otherwise StoredFields
  // would go on answering from the previous word until the build ends.
  QORMfBRepBuildMemo::ForgetFields(*this);
  access->SetInteger(QORKeySetKivo::GetKeyGeometricalSubElementBRepType(access), static_cast<std::int64_t>(word));
  return 1;
}

// ---- What a running build reads once ------------------------------------------------------------------------

namespace {
/// The innermost build of a B-rep feature running on this thread.
thread_local QORMfBRepBuildMemo* innermostBuild = nullptr;
}  // namespace

// A feature is told by its identity, whose attributes hold the word, whichever of its objects asks.
QORMfBRepBuildMemo::QORMfBRepBuildMemo(const QORMfBRep& feature)
    : feature_(feature.Identity()), outer_(innermostBuild) {
  // Memos form a chain through outer_, the newest first, so a build started inside another is
  // pushed in front of it.
  innermostBuild = this;
}

// Puts the outer memo back in front. Memos must therefore end in the reverse order of their start
// and on the same thread, as objects on the stack do.
QORMfBRepBuildMemo::~QORMfBRepBuildMemo() { innermostBuild = outer_; }

// Searches the whole chain, so a feature whose build has started the build of another still finds
// its memo. Null means that no build of this feature runs on this thread.
QORMfBRepBuildMemo* QORMfBRepBuildMemo::Of(const QORMfBRep& feature) {
  for (QORMfBRepBuildMemo* memo = innermostBuild; memo; memo = memo->outer_)
    if (memo->feature_ == feature.Identity()) return memo;
  return nullptr;
}

// Goes through the whole chain rather than stopping at the first match: if a feature is being
// built twice, one build inside the other, the outer memo would otherwise bring back old fields
// once the inner one ends.
void QORMfBRepBuildMemo::ForgetFields(const QORMfBRep& feature) {
  for (QORMfBRepBuildMemo* memo = innermostBuild; memo; memo = memo->outer_)
    if (memo->feature_ == feature.Identity()) memo->fields.reset();
}

// The support type is not a parameter: the word is always encoded with the feature's
// GetDefaultSupportType.
std::uint32_t QORMfBRep::BuildBRepFlag(int brepType, std::uint32_t superBRepMode, std::uint32_t featurizeMode) {
  return QORMfBRepFlagWord::Encode(brepType, superBRepMode, featurizeMode, GetDefaultSupportType());
}

// Only unpacks the given word and touches no attribute. The result is the form that the decoder
// recognised.
int QORMfBRep::DecodeBRepFlag(std::uint32_t word, int& brepType, std::uint32_t& superBRepMode,
                              std::uint32_t& featurizeMode) {
  QORMfBRepFlagFields fields;
  const int form = QORMfBRepFlagWord::Decode(word, fields);
  brepType = fields.kind;
  superBRepMode = fields.superBRepMode;
  featurizeMode = fields.featurizeMode;
  return form;
}

// Replaces the whole word, so a caller that wants to change one part must pass the others as they
// are; SetBRepBuildType shows the pattern.
int QORMfBRep::SetBRepFlags(int brepType, std::uint32_t superBRepMode, std::uint32_t featurizeMode) {
  return SetBRepInfo(BuildBRepFlag(brepType, superBRepMode, featurizeMode));
}

QORMfBRepFlagFields QORMfBRep::StoredFields() {
  const auto read = [this] {
    std::uint32_t word = 0;
    if (!GetBRepInfo(word)) {
      int brepType = MfNoBRepType;
      std::uint32_t superBRepMode = MfSimpleBRep;
      std::uint32_t featurizeMode = 0;
      // The defaults call may store a word as well as fill these variables, which is why the
      // attribute is read a second time before the variables are used as they are.
      InitDefaultBRepFlags(brepType, superBRepMode, featurizeMode);
      // A kind with no default word (a volume, a domain) stores none and answers its defaults as they are:
      // the word would encode B-rep type 4 with the functional flag and read back 0.
      if (!GetBRepInfo(word)) {
        QORMfBRepFlagFields defaults;
        defaults.kind = brepType;
        defaults.superBRepMode = superBRepMode;
        defaults.featurizeMode = featurizeMode;
        return defaults;
      }
    }
    QORMfBRepFlagFields fields;
    QORMfBRepFlagWord::Decode(word, fields);
    return fields;
  };
  // A running build reads the word once: only a new word, which forgets it, changes what it decodes to.
  QORMfBRepBuildMemo* memo = QORMfBRepBuildMemo::Of(*this);
  // Outside a build nothing is remembered, and each call reads and decodes the attribute anew.
  if (!memo) return read();
  // Reading may store a default word, and that resets these same fields. The assignment comes
  // after read() has returned, so the fresh result stays.
  if (!memo->fields) memo->fields = read();
  return *memo->fields;
}

int QORMfBRep::GetBRepType() { return StoredFields().kind; }
bool QORMfBRep::IsBRepType(int brepType) { return GetBRepType() == brepType; }
// This getter and those after it each take one part out of the same featurize mode. Outside a
// build, asking for several parts costs one attribute read apiece.
QORMfBRepBuildType QORMfBRep::GetBRepBuildType() {
  return QORMfBRepUtils::GetBRepBuildType(StoredFields().featurizeMode);
}
QORMfBRepBuildError QORMfBRep::GetBRepBuildError() {
  return QORMfBRepUtils::GetBRepBuildError(StoredFields().featurizeMode);
}
QORMfBRepSupportType QORMfBRep::GetBRepSupportType() {
  return QORMfBRepUtils::GetBRepSupportType(StoredFields().featurizeMode);
}
QORMfBRepResolutionType QORMfBRep::GetBRepResolutionType() {
  return QORMfBRepUtils::GetBRepResolutionType(StoredFields().featurizeMode);
}
std::uint32_t QORMfBRep::GetBRepResolveMode() {
  return QORMfBRepUtils::GetBRepResolveMode(StoredFields().featurizeMode);
}
QORMfBRepFondType QORMfBRep::GetBRepFondType() { return QORMfBRepUtils::GetBRepFondType(StoredFields().featurizeMode); }
QORMfBRepConnexityResultMode QORMfBRep::GetBRepConnexityResultMode() {
  return QORMfBRepUtils::GetBRepConnexityResultMode(StoredFields().featurizeMode);
}
QORMfBRepRerouteMode QORMfBRep::GetBRepRerouteMode() {
  return QORMfBRepUtils::GetBRepRerouteMode(StoredFields().featurizeMode);
}
QORMfBRepInverseMode QORMfBRep::GetBRepInverseMode() {
  return QORMfBRepUtils::GetBRepInverseMode(StoredFields().featurizeMode);
}
std::uint32_t QORMfBRep::GetSuperBRepMode() { return StoredFields().superBRepMode; }

bool QORMfBRep::IsMultiFond() { return GetBRepFondType() == MfMultiFondType; }
bool QORMfBRep::IsGeometricRerouteAuthorized() { return GetBRepRerouteMode() == MfGeometricRerouteAuthorizedMode; }

bool QORMfBRep::IsSuperBRepMode(std::uint32_t mode) {
  // A mode that contains the simple or the intersection value is answered with false before the
  // stored mode is looked at, even for a feature of that kind.
  if ((mode & MfSimpleBRep) == MfSimpleBRep || (mode & MfIntersectionBRep) == MfIntersectionBRep) return false;
  const std::uint32_t current = GetSuperBRepMode();
  // The general question is met by either body flag, mono or multi; it does not ask for both.
  if ((mode & MfSuperBRep) == MfSuperBRep) return (current & (MfSBWithMonoBody | MfSBWithMultiBody)) != 0;
  // A more particular mode needs all its bits: if it has two and the feature has only one of them,
  // the answer is false.
  return (current & mode) == mode;
}

// Builds the mode up from zero, part by part, instead of returning the stored one, so bits outside
// the parts set here are not carried over. Support, fond type and connexity result are asked
// through the feature's getters; the other parts are unpacked from the fields read at the start.
std::uint32_t QORMfBRep::GetFeaturizeMode() {
  const QORMfBRepFlagFields fields = StoredFields();
  std::uint32_t mode = 0;
  QORMfBRepUtils::SetSupportFeaturizeMode(GetBRepSupportType(), mode);
  QORMfBRepUtils::SetBuildTypeFeaturizeMode(QORMfBRepUtils::GetBRepBuildType(fields.featurizeMode), mode);
  QORMfBRepUtils::SetBuildErrorFeaturizeMode(QORMfBRepUtils::GetBRepBuildError(fields.featurizeMode), mode);
  QORMfBRepUtils::SetResolutionTypeFeaturizeMode(QORMfBRepUtils::GetBRepResolutionType(fields.featurizeMode), mode);
  QORMfBRepUtils::SetFondTypeFeaturizeMode(GetBRepFondType(), mode);
  QORMfBRepUtils::SetConnexityResultModeFeaturizeMode(GetBRepConnexityResultMode(), mode);
  QORMfBRepUtils::SetRerouteModeFeaturizeMode(QORMfBRepUtils::GetBRepRerouteMode(fields.featurizeMode), mode);
  QORMfBRepUtils::SetInverseModeFeaturizeMode(QORMfBRepUtils::GetBRepInverseMode(fields.featurizeMode), mode);
  return mode;
}

namespace {

/// The stored fields, or kind 4, a simple B-rep with an empty featurize word when none is stored.
QORMfBRepFlagFields FieldsToEdit(QORMfBRep& feature) {
  QORMfBRepFlagFields fields;
  fields.superBRepMode = MfSimpleBRep;
  std::uint32_t word = 0;
  // Reads the word directly instead of through StoredFields, so no default word gets stored just
  // because one part is about to be edited.
  if (feature.GetBRepInfo(word)) QORMfBRepFlagWord::Decode(word, fields);
  return fields;
}

}  // namespace

// Reads the fields, changes the build type and writes the whole word back, which keeps the kind,
// the super B-rep mode and the other featurize parts. SetBRepInfo at the end of that path clears
// what running builds remember.
void QORMfBRep::SetBRepBuildType(QORMfBRepBuildType type) {
  QORMfBRepFlagFields fields = FieldsToEdit(*this);
  QORMfBRepUtils::SetBuildTypeFeaturizeMode(type, fields.featurizeMode);
  SetBRepFlags(fields.kind, fields.superBRepMode, fields.featurizeMode);
}

void QORMfBRep::SetBRepInverseMode(QORMfBRepInverseMode mode) {
  QORMfBRepFlagFields fields = FieldsToEdit(*this);
  QORMfBRepUtils::SetInverseModeFeaturizeMode(mode, fields.featurizeMode);
  SetBRepFlags(fields.kind, fields.superBRepMode, fields.featurizeMode);
}

int QORMfBRep::GetDefaultSupportType() { return MfDefaultSupportType; }

int QORMfBRep::GetCurrentResolveScopeInfo() {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementCurrentResolveScopeInfo(access);
  // An unset attribute answers 0, which can't be told from a stored 0.
  return access->TestAttributeValue(key) ? static_cast<int>(access->GetInteger(key)) : 0;
}

void QORMfBRep::SetCurrentResolveScopeInfo(int key) {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  access->SetInteger(QORKeySetKivo::GetKeyGeometricalSubElementCurrentResolveScopeInfo(access), key);
}

// ---- Label and super B-rep --------------------------------------------------------------------------------

QORISpecObject_var QORMfBRep::GetSpecLabel() {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::ErrorTrace);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementLabel(access);
  // A label is required: an unset attribute raises an error here instead of giving a null handle.
  if (!access->TestAttributeValue(key)) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"attribute Label is unset");
  QORISpecObject_var label;
  // An error while reading the object is turned into a null label, so an unreadable value and an
  // empty one end in the same raise below.
  try {
    label = access->GetSpecObject(key);
  } catch (const QORThrown&) {
    label = {};
  }
  if (!label) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"attribute Label not valuated");
  return label;
}

namespace {

/// Whether a feature other than `self` still points at the label. A copy pasted into its own part shares
/// its original's label, which must outlive the copy.
bool IsLabelOfAnother(const QORISpecObject_var& label, const QORISpecObject_var& self) {
  // A label without attribute access can't list who points at it and counts as unshared.
  const auto access = As<QORISpecAttrAccess>(label);
  if (!access) return false;
  for (const QORSpecPointing& pointing : access->ListPointing())
    if (pointing.object && pointing.object != self) return true;
  return false;
}

}  // namespace

void QORMfBRep::remove(int mode) {
  // The label was made for this feature: it leaves the container with it, unless another feature shares
  // it (a copy made in another document shares the label of a feature there, which stays where it is).
  QORISpecObject_var label;
  // Uses a plain cast instead of RequireAccess, so a feature without attribute access can still be
  // removed; it just has no label to take along.
  if (const auto access = As<QORISpecAttrAccess>(this)) {
    const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementLabel(access);
    if (key && access->TestAttributeValue(key)) label = access->GetSpecObject(key);
  }
  const auto feature = As<QORISpecObject>(this);
  // First test of sharing: a label in another container than the feature is cleared here and so
  // survives the removal.
  if (label && feature && label->GetFeatContainer() != feature->GetFeatContainer()) label = {};
  if (label && IsLabelOfAnother(label, feature)) label = {};
  QORMfDelegServices::RemoveDelegatedGeometry(QORBaseUnknown_var(Identity()), QORBaseUnknown_var());
  // Only mode 0 deletes the scope and writes the trace; the other steps run for every mode.
  if (mode == 0) {
    DeleteScope();
    if (QORZvrBrepDump::Debug(ZVRDebug_Delete)) {
      QORMfTrace::trace << "*** Delete *** ";
      QORZvrBrepDump::DumpFTR(As<QORISpecObject>(this), 0);
      QORMfTrace::trace << QORMfTraceManip::endl;
    }
  }
  // The cached scope and selectors are let go before the base removes the feature.
  ReleaseSelectorCache();
  QORMfGeom::remove(mode);
  // The label goes last, though it was read at the start while the feature still had its
  // attributes. It is removed with the same mode as the feature.
  if (const auto lifeCycle = As<LifeCycleObject>(label)) lifeCycle->remove(mode);
}

namespace {

/// The auto-naming state once the feature was given its naming father.
constexpr int kNamedAfterFather = 10;

/// The switch's tens digit: 0 lets every naming father through, any other digit the first one only.
int AutoNameOnceDigit() {
  // Dividing by 10 and taking the remainder picks the tens digit: 120 gives 12, then 2, so only
  // the first father counts; 105 gives 10, then 0, and all pass. Being static, the digit is read
  // once and later changes of the switch have no effect.
  static const int digit = QORMfBRepFLAGS::ZVR_ACTIVE_SETAUTONAMEFATHER_FBREP() / 10 % 10;
  return digit;
}

}  // namespace

void QORMfBRep::SetAutoNameFather(const QORISpecObject_var& father) {
  if (AutoNameOnceDigit() == 0) {
    QORMfGeom::SetAutoNameFather(father);
    return;
  }
  if (_autoNamingState == kNamedAfterFather) return;
  QORMfGeom::SetAutoNameFather(father);
  // Set only after the base has accepted the father; if that call throws, the next father is still
  // let through.
  _autoNamingState = kNamedAfterFather;
}

QORBaseUnknown_var QORMfBRep::GetSuperBRepFeature() {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSuperBRep(access);
  // An unset attribute and one that holds no object raise different messages, so a caller never
  // receives a null handle.
  if (!access->TestAttributeValue(key)) QORMfRaiseInternal(QORRaiseSite::General, L"attribute SuperBRep is unset");
  QORISpecObject_var superBRep = access->GetSpecObject(key);
  if (!superBRep) QORMfRaiseInternal(QORRaiseSite::General, L"attribute SuperBRep not valuated");
  return superBRep;
}

// ---- Support ------------------------------------------------------------------------------------------------

QORISpecObject_var QORMfBRep::GetSupport() {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(access);
  // A feature may have no support: an unset attribute, or one without a final attribute, gives an
  // empty handle and no error.
  if (!access->TestAttributeValue(key)) return {};
  const QORISpecAttribute_var final = access->GetFinalAttribute(key);
  if (!final) return {};
  // The owner serves only as a check and raises when it has no attribute access. The answer is the
  // object that the final attribute holds, not one read from the feature's own attribute.
  const QORISpecAttrAccess_var owner = As<QORISpecAttrAccess>(final->GetOwner());
  if (!owner) QORMfRaiseNull(QORRaiseSite::General, L"FinalAccess");
  return As<QORISpecObject>(final->GetObject());
}

// Gives the attribute itself, not the object it points to, and raises unless it exists, has the
// quality In and is of type Specobject. Unlike GetSupport it never answers with an empty handle.
QORISpecAttribute_var QORMfBRep::GetAttrSupport() {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  const QORISpecAttrKey_var key = access->GetAttrKey(MaSupport);
  const QORISpecAttribute_var support = key ? access->GetAttribute(key) : QORISpecAttribute_var();
  if (!support) QORMfRaiseInternal(QORRaiseSite::General, L"attribute Support doesnt exist");
  if (access->GetQuality(key) != QORAttr::In) QORMfRaiseInternal(QORRaiseSite::General, L"Support not sp_IN attribute");
  if (access->GetType(key) != QORAttr::Specobject)
    QORMfRaiseInternal(QORRaiseSite::General, L"Support not tk_specobject attribute");
  return support;
}

// ---- The selector caches ------------------------------------------------------------------------------------

bool QORMfBRep::CachedScopeIsStale() const { return !_cacheScope || _cacheScope->IsDeleted(); }

// Scope and selectors are dropped together, since a selector is of use only with the scope it was
// made for.
void QORMfBRep::ReleaseSelectorCache() {
  _cacheScope.Reset();
  _cacheSelector.Reset();
  ReleaseCacheRerouteSelector();
}

void QORMfBRep::ReleaseCacheRerouteSelector() { _cacheRerouteSelector.Reset(); }

// The pointer stays owned by the cache and must not be kept past a release of it.
QORReportSelect* QORMfBRep::GetCacheRerouteSelector() { return _cacheRerouteSelector.Get(); }

// Changes the scope alone. The cached selector stays until it is set or released, so a caller that
// changes scope has to see to the selector too.
void QORMfBRep::SetCacheScope(QORBrpScope* scope) { Replace(_cacheScope, scope); }

void QORMfBRep::SetCacheSelector(QORReportSelect* selector) { Replace(_cacheSelector, selector); }

QORBrpScope* QORMfBRep::GetCacheScope() {
  // A missing scope counts as stale as well, so the handle is tested first: only a scope that is
  // there but deleted empties the caches, and the answer is then null.
  if (_cacheScope && CachedScopeIsStale()) ReleaseSelectorCache();
  return _cacheScope.Get();
}

void QORMfBRep::DeleteSelector(QORReportSelect_var selector) {
  if (!selector) return;
  // Here a selector cached without any scope is dropped too, because CachedScopeIsStale is also
  // true when there is no scope.
  if (_cacheSelector && CachedScopeIsStale()) ReleaseSelectorCache();
  // The handle gives the caller's reference back as it goes; the cache keeps its own, so no give-back
  // destroys the selector it keeps.
}

// ---- Plain answers of the base ------------------------------------------------------------------------------

HRESULT QORMfBRep::RefusedPrivOperation(const QORBaseUnknown_var&) { return E_FAIL; }
HRESULT QORMfBRep::GetBrepFtrTopologies(QORListValQORBaseUnknown_var&, const QORBaseUnknown_var&) { return E_NOTIMPL; }
// Refuses without touching the output handle, so the caller must go by the status.
HRESULT QORMfBRep::InitBrepFtr(const QORBaseUnknown_var&, QORBaseUnknown_var&, const QORBaseUnknown_var&) {
  return E_FAIL;
}
bool QORMfBRep::IsSemanticBRep() { return false; }
int QORMfBRep::GetDimension() { return -1; }

void QORMfBRep::GetValidFeatureAncestors(QORListValQORISpecObject_var& ancestors) {
  // Emptied before the raise, so a caller that catches the error does not go on with old
  // ancestors.
  ancestors.RemoveAll();
  QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::ErrorTrace, __FILE__, __LINE__,
                                          QORUnicodeString(L"Not Supported on KVL10/KVL11"));
}

// There is no return statement because the raise does not come back; the base never answers with a
// value.
int QORMfBRep::IsSolvable(const QORBaseUnknown_var&) {
  QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, __FILE__, __LINE__,
                                          QORUnicodeString(L"not alowed for base class"));
}

// Both overloads refuse in the same way, so a kind has to supply its own version of each one it
// wants to support.
int QORMfBRep::UpdateSupport(const QORISpecObject_var&) {
  QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, __FILE__, __LINE__,
                                          QORUnicodeString(L"not alowed for base class"));
}

int QORMfBRep::UpdateSupport(const QORISpecObject_var&, std::uint32_t) {
  QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, __FILE__, __LINE__,
                                          QORUnicodeString(L"not alowed for base class"));
}
