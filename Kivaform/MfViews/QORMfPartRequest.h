#pragma once
// What the host asks a part about its bodies: its main body, the bodies and geometrical sets that make up
// its result, the event of a change of its direct bodies, and the bodies that belong to a view.
//
// A code extension of the late type "MechanicalPart".

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPartRequest : public QORIPartRequest {
  QOR_CLASS(QORMfPartRequest);

 public:
  HRESULT GetPartMainBody(const QORUnicodeString& view, QORBaseUnknown_var& body) override;
  HRESULT ListRootBodies(const QORUnicodeString& view, QORListValQORBaseUnknown_var& bodies) override;
  HRESULT ListGeometricalSets(const QORUnicodeString& view, QORListValQORBaseUnknown_var& sets) override;
  HRESULT ListSetsAndOperatedBodies(const QORUnicodeString& view, QORListValQORBaseUnknown_var& bodies) override;
  HRESULT ListShownBasicTools(const QORUnicodeString& view, QORListValQORBaseUnknown_var& tools) override;
  const char* GetBodiesChangeEventName() override;
  HRESULT FilterBodiesForView(const QORUnicodeString& view, QORListValQORISpecObject_var& bodies) override;

 private:
  /// The part's direct children that answer the interface.
  QORListValQORISpecObject_var DirectChildren(const char* interfaceName) const;
  /// The geometrical sets reached from the part through containers that are not ordered.
  QORListValQORISpecObject_var CollectGeometricalSets() const;
};
