#pragma once
// The applicative attributes of a persistent sub-element, answered on the B-rep accesses of faces, wire
// edges, border edges and border vertices. The adapter stores nothing itself: it reads through the attribute
// services and the B-rep feature manager, and writes into the attribute B-rep feature of the owner of the
// sub-element's visual properties.

#include <memory>

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIPersistentSubElement.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrNodesAndFeatureList;

class QORZvrPersistentSubElementAdapter : public QORIPersistentSubElement {
  QOR_CLASS(QORZvrPersistentSubElementAdapter);

 public:
  QORZvrPersistentSubElementAdapter();
  ~QORZvrPersistentSubElementAdapter() override;

  HRESULT GetListAttributesName(std::unique_ptr<QORListValQORUnicodeString>& names) override;
  HRESULT AddAttribute(const QORUnicodeString& name, const QORIKnqParm_var& value) override;
  HRESULT GetAttributeValue(const QORUnicodeString& name, QORIKnqParm_var& value) override;
  HRESULT SetAttributeValue(const QORUnicodeString& name, const QORIKnqParm_var& value) override;
  HRESULT RemoveAttribute(const QORUnicodeString& name) override;
  HRESULT GetListOfDirectAttributesName(const QORISpecObject_var& feature,
                                        std::unique_ptr<QORListValQORUnicodeString>& names) override;
  HRESULT GetVisPropertiesAccess(QORIVisProperties_var& properties) override;
  HRESULT GetAttributes(std::unique_ptr<QORListValQORUnicodeString>& names,
                        std::unique_ptr<QORListValQORBaseUnknown_var>& values) override;
  HRESULT GetDirectAttributes(const QORISpecObject_var& feature, std::unique_ptr<QORListValQORUnicodeString>& names,
                              std::unique_ptr<QORListValQORBaseUnknown_var>& values) override;
  HRESULT SetAttributes(const QORListValQORUnicodeString* names, const QORListValQORBaseUnknown_var* values) override;
  HRESULT RemoveAttributes(const QORListValQORUnicodeString* names, const QORISpecObject_var& feature) override;

  /// Empties the parent list of the last search; the attribute services call it after writing through the
  /// access.
  void ResetCache();
  /// Writes the attributes that the sub-element shows to the trace stream.
  void Dump(int unused);

 private:
  QORIBRepAccess_var Access();
  /// A manager for the sub-element's feature that has taken the sub-element; E_FAIL and none when none can
  /// be made.
  HRESULT MakeManager(QORIZviFtrBRepManagerForZVD_var& manager);
  /// Writes names and values into the attribute B-rep feature given, or else into that of the owner of the
  /// sub-element's visual properties, found or made and handed back.
  HRESULT WriteAttributes(const QORListValQORUnicodeString& names, const QORListValQORBaseUnknown_var& values,
                          QORISpecObject_var& brep);
  /// The sub-element's descendants in the result of the feature, as B-rep accesses.
  QORList<QORIBRepAccess_var> DescendantsIn(const QORISpecObject_var& resultOut);
  /// The first knowledge parameter of the name that a descendant of the sub-element in the feature's result
  /// shows; none when there is none.
  QORBaseUnknown_var DirectValue(const QORUnicodeString& name, const QORISpecObject_var& resultOut,
                                 QORIZviFtrBRepManagerForZVD& manager);

  /// The parent list of the last search, filled by the attribute services when it is empty.
  std::unique_ptr<QORZvrNodesAndFeatureList> cache_;
};
