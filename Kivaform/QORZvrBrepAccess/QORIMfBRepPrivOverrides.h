// The operations of the private B-rep feature interface, declared once for the B-rep features that answer it
// themselves: the features with contract and the characteristic sub-element features. Included inside the
// body of each class, under public access; each class defines them in its own sources.

int HasUpdateError() override;
// A raw pointer holds no reference, so keeping the result does not by itself keep the scope alive.
QORBrpScope* GetResolutionScope(const QORBaseUnknown_var& context) override;
void DeleteScope() override;
QORBrpGraph* GetGraph() override;
QORBrpScope* GetValidInternalScope(QORBrpScope* resolutionScope, int mode) override;
void SetBRepBuildType(QORMfBRepBuildType type) override;
QORMfBRepBuildError GetBRepBuildError() override;
void SetSuperBRepMode(std::uint32_t mode) override;
std::uint32_t GetSuperBRepMode() override;
int ModifySupport(const QORISpecObject_var& support, int mode) override;
// Takes the support as a QORBaseUnknown_var, where Modify takes a QORISpecObject_var. The three
// trailing arguments are all integers, so a wrong order compiles without an error.
int ModifySelect(const QORIBRepAccess_var& selection, const QORBaseUnknown_var& support, std::uint32_t featurizeMode,
                 int checkMode, int invert) override;
std::uint32_t GetFeaturizeMode() override;
bool IsMultiFond() override;
QORISpecObject_var GetFatherShapeFeature() override;
QORUnicodeString GetBRepAlias() override;
QORBaseUnknown_var GetSuperBRepFeature() override;
int GNResolveBReps(QORBrpScope* scope, QORSoftwareConfiguration* configuration, QORListValQORBaseUnknown_var& accesses,
                   std::uint32_t flags, int mode) override;
// Has the parameters of GNResolveBReps plus cardIndex in third place, before the list of accesses.
int GNResolveNodes(QORBrpScope* scope, QORSoftwareConfiguration* configuration, int cardIndex,
                   QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) override;
int Resolve(const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& resolved, int mode) override;
// Four ints stand in a row, in the order dimension, fond mode, connexity, mode flag; the compiler
// cannot tell them apart. The resolved objects and the counts come back through the last two
// references.
HRESULT ResolveBRepWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode, int connexity,
                                  int modeFlag, QORListValQORBaseUnknown_var& resolved, QORRawCollint& counts) override;
QORHandle<QORReportSelect> GetSelector(QORBrpScope* scope) override;
QORSoftwareConfiguration_var GetConfiguration(int& storeFlag) override;
HRESULT UpgradeBRepVersion() override;
// Here flags is a list passed by reference that the callee can fill, whereas in GNResolveBReps and
// GNResolveNodes flags is an unsigned value passed in.
int GNResolve(QORBrpScope* scope, QORSoftwareConfiguration* configuration, QORListValQORBaseUnknown_var& cells,
              QORListValQORReportSelect_var& selectors, QORRawCollint& flags, int mode) override;
// Gives a raw pointer where GetSelector gives a handle, so the result holds no reference of its
// own.
QORReportSelect* GetCacheCurrentSelector() override;
QORBrpScope* GetCacheScope() override;
void SetCacheRerouteSelector(QORReportSelect* selector) override;
QORReportSelect* GetCacheRerouteSelector() override;
// Distinct from ReleaseSelectorCache just below; both take no argument and return nothing, so
// calling the wrong one compiles.
void ReleaseCacheRerouteSelector() override;
void ReleaseSelectorCache() override;
bool IsGeometricRerouteAuthorized() override;
void Inverse(int mode) override;
QORMfBRepInverseMode GetBRepInverseMode() override;
void AuthorizeGeomReroute() override;
bool IsAllowGeomReroute() override;
// Returns nothing, as do AuthorizeGeomReroute and ForbidGeomReroute; a caller that needs the
// resulting state asks IsAllowGeomReroute.
void ConsumeGeomRerouteAllowed() override;
void ForbidGeomReroute() override;
bool IsAFeatureOfOtherKind() override;
HRESULT RefusedPrivOperation(const QORBaseUnknown_var& argument) override;
void GetObjSupport(QORBaseUnknown_var& support) override;
// The value is a non-const reference in this form and the next, so a caller passes a variable
// whatever the action.
HRESULT ManagePropertySelectingFeatureForColorDiezele(int action, int& value) override;
HRESULT ManagePropertySelectingFeatureForColorUuid(int action, QORMfColorUuid& value) override;
// The output list comes first and the input element second, the reverse of GetBrepFtrCells, where
// the list is last.
HRESULT GetBrepFtrTopologies(QORListValQORBaseUnknown_var& topologies, const QORBaseUnknown_var& element) override;
void ComputeOrientation() override;
// The middle argument is the one that can come back changed; the contract before it and the target
// after it are const inputs.
HRESULT InitBrepFtr(const QORBaseUnknown_var& featureContract, QORBaseUnknown_var& resolutionContract,
                    const QORBaseUnknown_var& target) override;
