#pragma once
// Answers for a geometrical set ("WFSTool", and for a hybrid body) its type, unordered (0) or ordered (1),
// and its privacy, from the set's attributes "_Type" and "_PrivateTool", and lists the set's 3D elements that
// depend on nothing or that nothing depends on. The type is cached once read; a change of type must be
// accepted by the father's aggregation rules.
//
// A data extension of the late types "WFSTool" and "HybridBody".

#include <cstdint>

#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfWFSToolManage : public QORIWFSTool {
  QOR_CLASS(QORMfWFSToolManage);

 public:
  HRESULT ListElementsWithoutParents(QORListValQORISpecObject_var& elements) override;
  HRESULT ListElementsWithoutChildren(QORListValQORISpecObject_var& elements) override;
  HRESULT SetPrivate(int mode) override;
  HRESULT GetPrivate(int& mode) override;
  HRESULT SetType(int type) override;
  HRESULT GetType(int& type) override;
  HRESULT Sort(int mode) override;

 private:
  /// Asks the father's rules whether the set may stay under it with its new type.
  HRESULT CheckedUnderFather(int requested);
  /// The set's 3D elements for which the structure analysis's query finds nothing.
  using Query = void (QORIStructureAnalyse::*)(const char*, QORListValQORBaseUnknown_var&);
  void ListElementsAnswering(Query query, QORListValQORISpecObject_var& elements);
  /// The steps of the sort: the order computed from the nodes, the features shown again, the new order
  /// applied, and the set redrawn.
  HRESULT ComputeOrder(int mode, QORListValQORISpecObject_var& sorted);
  void ApplyOrder(int mode, const QORListValQORISpecObject_var& sorted);
  void Redraw(HRESULT result);

  /// The type read last; -1 while it has not been read.
  std::int16_t type_ = -1;
};
