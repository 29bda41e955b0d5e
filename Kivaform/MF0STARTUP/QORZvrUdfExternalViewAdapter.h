#pragma once
// The base of the external views of mechanical features for user-defined features and feature templates:
// what comes along with a selected feature (the components duplicated with it, the features needed to copy
// it, its specific inputs, the attributes of its parents that become inputs) and how its copy restores
// itself once an instance was made.
//
// Every operation works on the feature behind the adapter and asks its components through their own
// external views, so that each answers with its own class. Derived extensions override only what differs
// for their late type, most often GetParentsAttributes.

#include "Host/Product/QORIUdfExternalView.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrListManager;

class QORZvrUdfExternalViewAdapter : public QORIUdfExternalView {
  QOR_CLASS(QORZvrUdfExternalViewAdapter);

 public:
  QORZvrUdfExternalViewAdapter() = default;
  QORZvrUdfExternalViewAdapter(const QORZvrUdfExternalViewAdapter&) = default;
  QORZvrUdfExternalViewAdapter& operator=(const QORZvrUdfExternalViewAdapter&) = default;
  ~QORZvrUdfExternalViewAdapter() override = default;

  HRESULT GetDuplicateComponents(SpecList& duplicates, SpecList& brepFeatures, int last) override;
  /// The feature (or the feature it stands for) and its components go to `duplicates`, a B-rep feature to
  /// `brepFeatures`; on the last call a B-rep feature whose support is duplicated joins the duplicates.
  HRESULT GetDuplicateComponentsAndExtParent(const QORListValQORISpecObject_var* roots, SpecList& duplicates,
                                             SpecList& brepFeatures, int last, int mode,
                                             UnknownList& externalAttributes) override;
  HRESULT AddNecessaryFeatures(UnknownList& selection) override;
  /// Always S_OK: an unselected operated body joins a selected boolean operation, selected components of
  /// a selected feature leave the selection, and a relation whose inputs are all selected joins it.
  HRESULT ComputeNecessaryFeatures(std::unique_ptr<QORSysSimpleHashTable>& selected, SpecList& toAdd,
                                   SpecList& toRemove) override;
  HRESULT ComputeNecessaryFeatures(SpecList& selected, SpecList& toAdd, SpecList& toRemove) override;
  /// The attributes that may point at the feature's parents; a new list, never null.
  UnknownList GetParentsAttributes(int mode) override;
  /// The attributes of the copied features (those given, or those below this feature) that point outside
  /// them; a new list, never null. With `mode` not 0, parameters valuated from outside are detached.
  UnknownList GetExternalParentsAttributes(const QORListValQORISpecObject_var* features, int mode) override;
  /// Always S_OK; only solid shape bodies have specific inputs, found through their components elsewhere.
  HRESULT GetSpecificInputs(const QORListValQORISpecObject_var* features,
                            std::unique_ptr<QORListValQORISpecAttribute_var>& attributes,
                            std::unique_ptr<QORRawCollint>& attributeKinds, SpecList& inputFeatures,
                            std::unique_ptr<QORRawCollint>& featureKinds) override;
  /// Always S_OK.
  HRESULT RestoreOnInstanciation(const QORListValQORISpecObject_var* features, int mode) override;
  /// The four answers are yes here.
  HRESULT CanBeComponent(unsigned char& answer, QORUnicodeString& message, TemplateType type) override;
  /// What CanBeComponent answers, as the object's own class gives it.
  HRESULT CanBeRootComponent(unsigned char& answer, QORUnicodeString& message, TemplateType type) override;
  HRESULT CanBeMainOutput(unsigned char& answer, QORUnicodeString& message, TemplateType type) override;
  HRESULT CanBeSecondaryOutput(unsigned char& answer, QORUnicodeString& message, TemplateType type) override;
  HRESULT CanBeShared(unsigned char& answer, QORUnicodeString& message, TemplateType type) override;
  /// S_FALSE: no feature stands for this one.
  HRESULT GetSubstituteFeature(QORBaseUnknown_var& substitute, QORUnicodeString& message, TemplateType type) override;
  /// E_FAIL: nothing is excluded.
  HRESULT ExcludeThisAttributeFromExternalParentsAttributs(const QORBaseUnknown_var& attribute,
                                                           QORSysSimpleHashTable* set,
                                                           const QORBaseUnknown_var& feature) override;

 protected:
  /// The feature behind the adapter.
  QORISpecObject_var Feature() const;
  /// This object's own external view, so that a derived class's operations run.
  QORIUdfExternalView_var Self() const;

 private:
  /// Moves the B-rep features whose support is duplicated into the duplicates, on the last call.
  void SortOutBRepFeatures(const QORListValQORISpecObject_var* roots, SpecList& duplicates, SpecList& brepFeatures,
                           int mode, UnknownList& externalAttributes);
  /// Moves into the duplicates the B-rep features that the duplicated B-rep features impact.
  HRESULT ComputeBRepImpact(QORListValQORISpecObject_var* duplicates, QORZvrListManager* duplicatesTable,
                            SpecList& brepFeatures, const QORListValQORISpecObject_var* roots, int mode,
                            UnknownList& externalAttributes);
  /// The body operated by a boolean operation, taken out of or added to the selection.
  QORISpecObject_var OperatedBodyToFollow(QORSysSimpleHashTable* selected, SpecList& toAdd);
  void FollowOperatedBody(const QORISpecObject_var& body, std::unique_ptr<QORSysSimpleHashTable>& selected,
                          SpecList& toAdd, SpecList& toRemove);
  /// The relation that valuates this parameter, added when all its inputs are selected.
  void AddValuatingRelation(QORSysSimpleHashTable* selected, SpecList& toAdd);
  void ListSolidBodyInputs(const QORListValQORISpecObject_var* features,
                           std::unique_ptr<QORListValQORISpecAttribute_var>& attributes,
                           std::unique_ptr<QORRawCollint>& attributeKinds, SpecList& inputFeatures,
                           std::unique_ptr<QORRawCollint>& featureKinds);
  /// True when walking up from the feature, below the part, a geometrical set stands in the list.
  bool HasGeometricalSetFatherIn(const QORListValQORISpecObject_var* features);
  void RestoreConstraint(int mode);
  void RestoreParameter();
  /// The inner features of a template: those given, without the parameters of sheet-metal features.
  std::unique_ptr<QORSysSimpleHashTable> InnerFeatures(const QORListValQORISpecObject_var* features);
  /// The external attributes among one inner feature's parents' attributes, appended.
  void AppendExternalAttributes(const QORISpecObject_var& inner, int mode, QORSysSimpleHashTable& inners,
                                QORListValQORBaseUnknown_var& result);
  static int IsInListOrUnderListMember(const QORISpecObject_var& feature, const QORListValQORISpecObject_var* list);
};
