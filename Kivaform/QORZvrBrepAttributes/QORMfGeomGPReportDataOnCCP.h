#pragma once
// The graphic-property data of a copy-paste or an associative import, as the synchronisation of colours and
// attributes uses it: given the scope copied from and the scope of the copy, it finds out what must follow
// (colours, applicative attributes or both) and with which priority, then carries the colours through the
// colour-on-context component when the source's colours live on naming nodes, or as legacy per-face colours
// written on the copy's nodes, and carries the applicative attributes as "KNQ" data of the copy's nodes.
//
// Synchronisation mode: 1 colours, 2 applicative attributes, 3 both.

#include "Host/Knowledge/QORIKnqParm.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"

class QORMfGeomGPReportDataOnCCP : public QORMfGeomGPReportData {
 public:
  using QORMfGeomGPReportData::QORMfGeomGPReportData;

  /// Carries the colours and attributes of an import's source onto the import's nodes, after clearing what
  /// an earlier synchronisation put there.
  HRESULT SynchroAttributes(const QORBaseUnknown_var& target, int mode, int priority, int detect);
  /// Carries the colours and attributes of the nodes of `source` onto those of the pasted `target`.
  HRESULT SynchroAttributesOnCopyPaste(QORBrpScope* source, QORBrpScope* target, int mode, int priority, int detect);
  /// What both synchronisations share once the features are known: carries what the source's upstream
  /// holds and the mode asks.
  HRESULT SynchronizeGPsAndAttributes(const QORBaseUnknown_var& sourceMaster, const QORBaseUnknown_var& source,
                                      const QORBaseUnknown_var& target, QORBrpScope* sourceScope,
                                      QORBrpScope* targetScope, int mode, int priority, int detect);
  /// Carries the colours, with the priority of the target's copy-paste options when `detect` is set and no
  /// priority is given: 60 when colours are synchronised on sub-elements only, 0 otherwise.
  HRESULT DetectPriorityForGPsSynchronisation(const QORBaseUnknown_var& source, const QORBaseUnknown_var& target,
                                              QORBrpScope* sourceScope, QORBrpScope* targetScope, int priority,
                                              int detect);
  /// Carries the applicative attributes of the faces of `source`'s result onto the nodes of the copy.
  HRESULT SynchronizeAttributes(const QORBaseUnknown_var& source, QORBrpScope* sourceScope, QORBrpScope* targetScope);
  /// Writes the attributes of each source node (names and values in step, one list each per node) on the
  /// nodes that stand for it in the copy; E_FAIL when nothing was written. A copy node that two source
  /// nodes map onto keeps the attributes of the first.
  HRESULT TransferKnqAttributes(const QORListPtrQORBrpObject& nodes, const QORListValQORBaseUnknown_var& accesses,
                                QORBrpScope* sourceScope, QORBrpScope* targetScope,
                                const QORListValQORUnicodeString* names, const QORListValQORBaseUnknown_var* values);
  /// Writes the colours that StoreGPInReportLumo recorded for the source nodes on the copy's nodes.
  HRESULT TransferGPOnNodes(QORBrpScope* sourceScope, QORBrpScope* targetScope);

 private:
  /// Removes from the copy's nodes what an earlier synchronisation wrote on them.
  HRESULT ClearTargetScope(const QORBaseUnknown_var& target, QORBrpScope* scope);
  /// Writes one attribute on a copy node.
  static HRESULT WriteKnqOnNode(QORBrpObject* node, const QORUnicodeString& name, const QORIKnqParm_var& value);
};
