#pragma once
// What a feature brings along when a user-defined feature or a feature template is made from a selection
// of features: the components duplicated with it, the features needed to copy it, its specific inputs,
// the attributes of its parents that become inputs of the template, and how its copy restores itself
// once an instance was made. Lists handed out through null pointers are made by the callee and owned by
// the caller.

#include <cstdint>
#include <memory>

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORSysSimpleHashTable;

/// What is being made of the selection.
enum TemplateType : std::int32_t { UserFeatureTemplate = 0, FeatureTemplate = 1 };

class QORIUdfExternalView : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUdfExternalView);

 public:
  using SpecList = std::unique_ptr<QORListValQORISpecObject_var>;
  using UnknownList = std::unique_ptr<QORListValQORBaseUnknown_var>;

  /// Appends the feature and the components copied with it to `duplicates`, the B-rep features among them
  /// to `brepFeatures`; `last` non-zero on the last call of a walk, which sorts the two lists out.
  virtual HRESULT GetDuplicateComponents(SpecList& duplicates, SpecList& brepFeatures, int last) = 0;
  /// The same, with the roots of the walk, and the external parents' attributes of the copied features.
  virtual HRESULT GetDuplicateComponentsAndExtParent(const QORListValQORISpecObject_var* roots, SpecList& duplicates,
                                                     SpecList& brepFeatures, int last, int mode,
                                                     UnknownList& externalAttributes) = 0;
  /// Completes a selection with the features needed to copy it, and takes out those copied anyway.
  virtual HRESULT AddNecessaryFeatures(UnknownList& selection) = 0;
  /// The features to add to and remove from a selection given as a set of implementation objects.
  virtual HRESULT ComputeNecessaryFeatures(std::unique_ptr<QORSysSimpleHashTable>& selected, SpecList& toAdd,
                                           SpecList& toRemove) = 0;
  /// The same for a selection given as a list, which is given back in the order of the set.
  virtual HRESULT ComputeNecessaryFeatures(SpecList& selected, SpecList& toAdd, SpecList& toRemove) = 0;
  /// Records (QORUdfAttributes) of the attributes that may point at the feature's parents.
  virtual UnknownList GetParentsAttributes(int mode) = 0;
  /// Records of the attributes of the copied features that point outside them.
  virtual UnknownList GetExternalParentsAttributes(const QORListValQORISpecObject_var* features, int mode) = 0;
  /// The attributes (kind 1) and features (kind 2) that are inputs of the copy of a shape body.
  virtual HRESULT GetSpecificInputs(const QORListValQORISpecObject_var* features,
                                    std::unique_ptr<QORListValQORISpecAttribute_var>& attributes,
                                    std::unique_ptr<QORRawCollint>& attributeKinds, SpecList& inputFeatures,
                                    std::unique_ptr<QORRawCollint>& featureKinds) = 0;
  /// Restores what the copy of the feature needs after an instance was made.
  virtual HRESULT RestoreOnInstanciation(const QORListValQORISpecObject_var* features, int mode) = 0;
  virtual HRESULT CanBeComponent(unsigned char& answer, QORUnicodeString& message, TemplateType type) = 0;
  virtual HRESULT CanBeRootComponent(unsigned char& answer, QORUnicodeString& message, TemplateType type) = 0;
  virtual HRESULT CanBeMainOutput(unsigned char& answer, QORUnicodeString& message, TemplateType type) = 0;
  virtual HRESULT CanBeSecondaryOutput(unsigned char& answer, QORUnicodeString& message, TemplateType type) = 0;
  virtual HRESULT CanBeShared(unsigned char& answer, QORUnicodeString& message, TemplateType type) = 0;
  /// The feature that stands for this one in a template; S_FALSE when none does.
  virtual HRESULT GetSubstituteFeature(QORBaseUnknown_var& substitute, QORUnicodeString& message,
                                       TemplateType type) = 0;
  /// S_OK when the attribute of `feature` is not an input although it points outside `set`.
  virtual HRESULT ExcludeThisAttributeFromExternalParentsAttributs(const QORBaseUnknown_var& attribute,
                                                                   QORSysSimpleHashTable* set,
                                                                   const QORBaseUnknown_var& feature) = 0;
};
using QORIUdfExternalView_var = QORHandle<QORIUdfExternalView>;
