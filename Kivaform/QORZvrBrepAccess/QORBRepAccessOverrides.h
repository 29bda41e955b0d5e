// The operations of the public and private access interfaces that each kind of access answers itself, declared
// once for the cell accesses and the characteristic sub-element accesses. Included inside the body of each
// class, under public access; each class defines them in its own sources.

/// @name QORIBRepAccess.
///@{
QORUnicodeString GetMechanicalExtendedLabel(const QORISpecObject_var& feature, QORMfBRepType type) override;
// The root's IsValid only returns a stored flag, whereas this check is pure there, so a class that
// includes this list has to bring a body. The declaration here is no longer pure, so a forgotten
// body typically surfaces at link time.
bool CheckValidity() override;
// The root's path and last-feature support go through the protected hooks OwnBRepInitialFeature
// and OwnBRepLastFeature. A sub-element keeps their raising defaults, so an answer given here
// leaves its hooks raising.
QORISpecObject_var GetBRepLastFeature() override;
// Both forms are declared because a member hides the inherited overloads of its name: with only
// this one, a call without arguments on the concrete class would not compile.
QORISpecObject_var GetBRepInitialFeature(int option) override;
QORISpecObject_var GetBRepInitialFeature() override;
QORISpecObject_var GetBRepInitialMasterFeature() override;
QORList<QORHandle<QORIBRepAccess>> UnGroup(const QORISpecObject_var& feature, int navigationMode, int kind) override;
QORList<QORHandle<QORIBRepAccess>> UnGroup(const QORISpecObject_var& feature, int navigationMode) override;
QORList<QORHandle<QORIBRepAccess>> GetBRepAncestors(const QORISpecObject_var& feature, int navigationMode,
                                                    int kind) override;
QORList<QORHandle<QORIBRepAccess>> GetBRepAncestors(const QORISpecObject_var& feature, int navigationMode) override;
QORListValQORBaseUnknown_var GetBRepsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) override;
// A literal nullptr as first argument selects this scope form, not the feature form, because
// converting to a raw pointer outranks converting to a handle class. To pass an empty feature, use
// an empty QORISpecObject_var.
QORListValQORBaseUnknown_var GetBReps(QORBrpScope* scope, QORMfBRepType type) override;
QORListValQORBaseUnknown_var GetBRepsOfDimension(const QORISpecObject_var& feature, int dimension,
                                                 QORMfBRepType type) override;
QORListValQORBaseUnknown_var GetBRepsOfDimension(int dimension) override;
QORListValQORBaseUnknown_var GetBReps(const QORISpecObject_var& feature, QORMfBRepType type) override;
QORListValQORBaseUnknown_var GetBReps() override;
int GetConnexity(QORBrpScope* scope, QORMfBRepType type) override;
int GetConnexity(const QORISpecObject_var& feature, QORMfBRepType type) override;
int GetConnexity() override;
int GetDimension() override;
int IsAxisSystemElement() override;
bool IsSolvable(const QORISpecObject_var& feature, QORMfBRepType type) override;
QORListValQORCell_var GetCellsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) override;
QORListValQORCell_var GetBRepCells(QORBrpScope* scope, QORMfBRepType type) override;
QORListValQORCell_var GetCellsOfDimension(const QORISpecObject_var& feature, int dimension,
                                          QORMfBRepType type) override;
QORListValQORCell_var GetCellsOfDimension(int dimension) override;
QORListValQORCell_var GetBRepCells(const QORISpecObject_var& feature, QORMfBRepType type) override;
QORListValQORCell_var GetBRepCells() override;
// The faces are the return value, while the counts travel through the reference. The feature form
// below takes no type, so a caller that must choose the type needs this one.
QORListValQORBaseUnknown_var GetNeighbourFaces(QORBrpScope* scope, QORRawCollint& counts, QORMfBRepType type) override;
QORListValQORBaseUnknown_var GetNeighbourFaces(const QORISpecObject_var& feature, QORRawCollint& counts) override;
QORListValQORBaseUnknown_var GetNeighbourFaces(QORRawCollint& counts) override;
int GetGeometries(QORBrpScope* scope, QORMfBRepType type, QORListValQORBaseUnknown_var& list) override;
int GetGeometries(const QORISpecObject_var& feature, QORMfBRepType type, QORListValQORBaseUnknown_var& list) override;
int GetGeometries(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& list) override;
int GetGeometries(QORListValQORBaseUnknown_var& list) override;
QORBody_var CreateInternalBody(QORBrpScope* scope, QORMfBRepType type) override;
QORBody_var CreateInternalBody(const QORISpecObject_var& feature, QORMfBRepType type) override;
QORBody_var CreateInternalBody() override;
bool IsImpactedBy(const QORISpecObject_var& feature, QORMfBRepType type) override;
bool IsImpactedBy(const QORISpecObject_var& feature) override;
// The status travels apart from the list, so a failure can be told from an empty answer; test it
// before reading the list.
HRESULT GetNecessaryFeatures(QORMfBRepType type, QORListValQORISpecObject_var& list) override;
HRESULT GetNecessaryFeatures(QORListValQORISpecObject_var& list) override;
bool IsSameBRep(const QORHandle<QORIBRepAccess>& other) override;
bool IsSameBRepLabel(const QORHandle<QORIBRepAccess>& other, QORMfBRepType type) override;
QORUnicodeString GetExtendedLabel(QORMfBRepType type) override;
QORUnicodeString GetExtendedLabel() override;
// The meaning of the first integer depends on the overload: GetAncestorsFeatures(1, 2, list)
// passes option 1 and navigation mode 2, but GetAncestorsFeatures(1, list) passes navigation mode
// 1 and no option.
int GetAncestorsFeatures(int option, int navigationMode, QORListValQORISpecObject_var& list) override;
int GetAncestorsFeatures(int navigationMode, QORListValQORISpecObject_var& list) override;
int GetAncestorsFeatures(QORListValQORISpecObject_var& list) override;
int IsAdhesion() override;
HRESULT RestoreDelegatedInterfaces() override;
HRESULT RemoveDelegatedGeometry() override;
QORListValQORBaseUnknown_var GetNodeBReps(const QORISpecObject_var& feature, QORMfBRepType type) override;
QORListValQORBaseUnknown_var GetNodeBReps(QORBrpScope* scope, QORMfBRepType type) override;
QORListValQORBaseUnknown_var GetNodeBReps() override;
// The view name is a non-const reference, so the call may change it; pass a copy when the original
// text is still needed afterwards.
HRESULT GetAccessInView(std::uint32_t mode, QORUnicodeString& viewName, QORHandle<QORIBRepAccess>& access) override;
std::uint32_t GetFeaturizeMode() override;
bool HasFeaturizeMode(std::uint32_t bits) override;
void SetViewName(const QORUnicodeString& viewName) override;
QORUnicodeString GetViewName() override;
bool IsInView(const QORUnicodeString& viewName) override;
QORHandle<QORNamingReference> GetNamingReference(QORMfBRepType type, int kind) override;
QORHandle<QORNamingReference> GetNamingReference() override;
QORBrpScope* GetTopologyNodeScope() override;
QORBrpObject* GetTopologyNode() override;
void GetNodes(QORListPtrQORBrpObject& nodes) override;
bool IsInScope(const QORISpecObject_var& feature) override;
// This is a separate question from the root's BelongsToScope, which is not virtual and serves the
// manager; overriding this one does not alter that one.
bool IsInScope(QORBrpScope* scope) override;
void ThrowOnlyForAdhesion() override;
HRESULT InitializeAccess() override;
QORUnicodeString GetExtendedLabel(const QORISpecObject_var& feature, QORMfBRepType type) override;
void GetLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) override;
// Unlike GetExtendedLabel, which returns text, the GetSpecLabel forms return a specification
// object.
QORISpecObject_var GetSpecLabel() override;
QORISpecObject_var GetSpecLabel(QORMfBRepType type) override;
QORISpecObject_var GetSpecLabel(const QORISpecObject_var& feature, QORMfBRepType type) override;
QORHandle<QORReportSelect> GetSelector(QORMfBRepType type) override;
QORHandle<QORReportSelect> GetSelector() override;
void SetSelector(QORReportSelect* selector) override;
// The handle is taken by value, so it keeps its own reference to the selector until the call ends,
// even if the caller's handle is cleared meanwhile.
void DeleteSelector(QORHandle<QORReportSelect> selector) override;
void GetMechanicalLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) override;
// The validity flag is private to the root and starts at 1, so a body defined here can change it
// only through the root's SetValid.
void SwapValidity(bool valid) override;
bool IsSolvableForSupport(QORMfBRepType type, const QORISpecObject_var& feature, std::uint32_t mode,
                          const QORISpecObject_var& support) override;
void GetNodeScopes(QORList<QORBrpScope*>& scopes) override;
// The private interface adds a form with a second argument, `keep`. Declaring both in one class
// puts them in a single overload set, so the argument count alone decides which runs.
void SetFeaturizeMode(std::uint32_t mode) override;
///@}
/// @name QORIBRepAccessPriv.
///@{
bool IsDynamic() override;
bool HasAnyFeaturizeMode() override;
// The four scope queries from here to GetCreatingScope are distinct from GetScope, which the root
// answers for all kinds. They are pure in the root, so it can call them without knowing the kind
// of access.
QORBrpScope* GetCachedResolutionScope() override;
QORBrpScope* GetCurrentResolutionScope() override;
QORBrpScope* GetInitialScope() override;
QORBrpScope* GetCreatingScope() override;
// The root's GetReferenceObject hands out the model events of this feature, and the symbolic link
// starts with its #id, so a different answer here affects both.
QORISpecObject_var GetSupportFeature() override;
std::uint32_t GetResolutionKey() override;
void ComputeResolutionKey(int force) override;
void AppendModePrefix(QORUnicodeString& label) override;
int GetViewNumber() override;
void SetViewNumber(int view) override;
void SetSelectorFromScope(std::uint32_t mode, QORBrpScope* scope) override;
// Cells, orientations and domains come back through three separate references, and the integer
// result is apart from them.
int GetCells(QORBrpScope* scope, QORMfBRepType type, QORListValQORCell_var& cells, QORRawCollint& orientations,
             QORListValQORBaseUnknown_var& domains) override;
QORISpecObject_var GetSupportSpec(QORMfBRepType type, const QORISpecObject_var& feature,
                                  std::uint32_t supportMode) override;
QORISpecObject_var GetInitialFeature(const QORISpecObject_var& feature, std::uint32_t supportMode) override;
QORBaseUnknown_var GetRelimitedSupport(const QORISpecObject_var& feature, std::uint32_t supportMode) override;
QORBrpScope* GetResultOutScopeOfScope(QORBrpScope* scope) override;
void SetFeaturizeMode(std::uint32_t mode, int keep) override;
QORIBRepAccess_var GetSupportingBRepAccess() override;
HRESULT SetSupportingBRepAccess(const QORIBRepAccess_var& support) override;
// The first three arguments are plain integers, so swapped values still compile.
// PrivateGetInitialFeature(1, 0, 2, feature, 3) means kind 1, mode 0, level 2 and, after the
// output feature, option 3.
HRESULT PrivateGetInitialFeature(int kind, int mode, int level, QORISpecObject_var& feature, int option) override;
HRESULT GetBetterInitialFeature(QORISpecObject_var& feature, int option) override;
HRESULT GetBetterInitialFeature(QORISpecObject_var& feature) override;
HRESULT GetBetterInitialMasterFeature(QORISpecObject_var& feature) override;
// The HRESULT tells only how the comparison went; the answer itself is in `same`, which is
// meaningful only after a successful status.
HRESULT IsSameResult(const QORIBRepAccess_var& other, QORBrpScope* scope, int& same) override;
///@}
