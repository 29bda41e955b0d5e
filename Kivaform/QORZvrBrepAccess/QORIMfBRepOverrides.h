// The operations of the public B-rep feature interface, declared once for the B-rep features that answer it
// themselves: the features with contract, the characteristic sub-element features and the initial edges.
// Included inside the body of each class, under public access; each class defines them in its own sources.

int GetBRepType() override;
// The override on each line makes the compiler reject an including class whose bases have no
// virtual of that exact signature. A change to the public interface therefore has to be repeated
// here and in the definitions of every including class. Including the list twice in one class body
// is an error, since it would redeclare the members.
bool IsBRepType(int brepType) override;
bool IsSuperBRepMode(std::uint32_t mode) override;
bool IsSemanticBRep() override;
int IsSameLabel(const QORUnicodeString& label) override;
int IsSame(const QORBaseUnknown_var& other) override;
bool IsSelectionCompatible(const QORIBRepAccess_var& selection) override;
QORListValQORBaseUnknown_var GetCells(const QORISpecObject_var& result) override;
QORListValQORBaseUnknown_var GetCellGeometries(const QORBaseUnknown_var& context) override;
// Both forms of Modify need a body in each class, because the short one is an overload of its own
// and not a default for the support and the mode.
int Modify(const QORIBRepAccess_var& selection, const QORISpecObject_var& support,
           std::uint32_t featurizeMode) override;
int Modify(const QORIBRepAccess_var& selection) override;
QORISpecObject_var GetSupport() override;
void GetMasterSupport(QORISpecObject_var& support) override;
int UpdateSupport(const QORISpecObject_var& support) override;
int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) override;
int GetCard() override;
int IsSolvable(const QORBaseUnknown_var& context) override;
int GetConnexity(const QORBaseUnknown_var& context) override;
QORListValQORBaseUnknown_var GetBRep(const QORBaseUnknown_var& context) override;
QORListValQORBaseUnknown_var GetRSurs(const QORISpecObject_var& feature, int index) override;
QORListValQORBaseUnknown_var GetRSurs(int index) override;
QORMfBRepBuildType GetBRepBuildType() override;
QORBody_var CalcBody(int mode) override;
QORBody_var GetBody() override;
// The first argument chooses between the scope form and the feature form. A literal null, as in
// GetFaces(nullptr, 1), takes the scope form, because a conversion to a raw pointer ranks above
// one to a handle class.
QORListValQORBaseUnknown_var GetFaces(QORBrpScope* scope, int index) override;
QORListValQORBaseUnknown_var GetFaces(const QORISpecObject_var& feature, int index) override;
QORListValQORBaseUnknown_var GetFaces(int index) override;
QORListValQORBaseUnknown_var GetEdges(const QORISpecObject_var& feature) override;
int IsImpactedBy(const QORISpecObject_var& feature) override;
void ListNecessaryFeatures(QORListValQORISpecObject_var& features) override;
// The body is a non-const reference here and in GetSickBody, so it can come back to the caller;
// SetSickBody takes it const, as input.
void CreateSickBody(QORBody_var& body) override;
void GetSickBody(QORBody_var& body) override;
void GetSickCells(QORListValQORBaseUnknown_var& cells) override;
HRESULT GetBrepFtrDimension(int& dimension, int& category) override;
HRESULT GetBrepFtrCells(int mode, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells) override;
// Answers a plain int, unlike the two HRESULT operations above, so the HRESULT macros do not apply
// to it.
int GetBrepFtrInputs(int mode, QORListValQORISpecObject_var& inputs) override;
void SetSickBody(const QORBody_var& body) override;
// The three forms of Init differ only in the first argument: a label string, a label feature or an
// access. The other four have the same types in the same order. The B-rep type and the featurize
// mode are neighbouring integers, so swapping them still compiles.
int Init(const QORUnicodeString& label, const QORISpecObject_var& support, int brepType, std::uint32_t featurizeMode,
         double version) override;
int Init(const QORISpecObject_var& specLabel, const QORISpecObject_var& support, int brepType,
         std::uint32_t featurizeMode, double version) override;
int Init(const QORIBRepAccess_var& access, const QORISpecObject_var& support, int brepType, std::uint32_t featurizeMode,
         double version) override;
double GetBRepVersion() override;
int GetDimension() override;
int SetSupport(const QORISpecObject_var& support) override;
int UnsetSupport() override;
QORISpecObject_var GetConnectedSupport() override;
bool IsSupportOnShapeInOut() override;
QORISpecObject_var GetSpecLabel() override;
void SetSpecLabel(const QORISpecObject_var& specLabel) override;
// In a class that also includes the private list, this form and the one taking a scope are
// declared in the same body, so they overload each other and neither hides the other.
QORHandle<QORReportSelect> GetSelector() override;
void DeleteSelector(QORHandle<QORReportSelect> selector) override;
QORUnicodeString GetEtiquette() override;
void SetEtiquette(const QORUnicodeString& label) override;
QORISpecObject_var SetSuperBRep(const QORBaseUnknown_var& propagation, std::uint32_t mode) override;
QORISpecObject_var CreateSuperBRepFeature(const QORBaseUnknown_var& propagation) override;
QORISpecObject_var GetResolveScopeAccess(const QORBaseUnknown_var& context) override;
void GetValidFeatureAncestors(QORListValQORISpecObject_var& ancestors) override;
int UpdateCache() override;
// Members written after the include stay public until the class states another access.
QORNamingReference_var GetNamingReference() override;
