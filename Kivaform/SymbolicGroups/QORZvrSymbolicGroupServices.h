#pragma once
// Static operations on a part's symbolic groups: walks of the group tree, path names and their resolution,
// the checks for clashing names and repeated targets, a group's entry for a target, the making of the
// model's features, transient copies of targets, and the connection of references to their group.
//
// A path name lists the names of a chain of groups from a top-level group down, top-level first; names are
// compared exactly. Walks list every group followed by the groups below it, in stored child order.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"

class QORZvrSymbolicGroupServices {
 public:
  QORZvrSymbolicGroupServices() = delete;

  static constexpr const char* kCatalog = "KivoSymbolicGroup.feat";

  static HRESULT RetrieveSGPathName(const QORIZviSymbolicGroup_var& group, QORListValQORUnicodeString& path);
  static HRESULT RetrieveSymbolicGroupByPathName(const QORIZviSymbolicGroupSet_var& set,
                                                 const QORListValQORUnicodeString& path,
                                                 QORIZviSymbolicGroup_var& group);
  static HRESULT RetrieveSymbolicGroupByPathName(const QORIZviSymbolicGroup_var& start,
                                                 const QORListValQORUnicodeString& path,
                                                 QORIZviSymbolicGroup_var& group);
  static HRESULT RetrieveAllAggregatedSymbolicGroup(const QORIZviSymbolicGroupSet_var& set,
                                                    QORListValQORIZviSymbolicGroup_var& groups);
  static HRESULT RetrieveAllAggregatedSymbolicGroup(const QORIZviSymbolicGroup_var& group,
                                                    QORListValQORIZviSymbolicGroup_var& groups);
  static HRESULT RetrieveAllFatherSymbolicGroup(const QORIZviSymbolicGroup_var& group,
                                                QORListValQORIZviSymbolicGroup_var& fathers);
  static HRESULT RetrieveRootFatherSymbolicGroup(const QORIZviSymbolicGroup_var& group, QORIZviSymbolicGroup_var& root);
  static HRESULT RetrieveSymbGroupSetFromSymbGroup(const QORIZviSymbolicGroup_var& group,
                                                   QORIZviSymbolicGroupSet_var& set);
  static HRESULT RetrieveAllTargetInSGChildren(const QORIZviSymbolicGroup_var& group,
                                               QORListValQORIZviSymbolicGroupTarget_var& targets,
                                               unsigned char elementsOnly);
  static HRESULT RetrieveDirectTargetPointedBySG(const QORIZviSymbolicGroup_var& group,
                                                 const QORIZviSymbolicGroupTarget_var& target,
                                                 unsigned char compareSides, QORIZviSymbolicGroupTarget_var& entry);
  static HRESULT IsThereSGWithSameNameDirectUnderSG(const QORIZviSymbolicGroup_var& group,
                                                    const QORListValQORIZviSymbolicGroup_var& groups,
                                                    unsigned char& found, QORListValQORIZviSymbolicGroup_var& clashing);
  static HRESULT IsThereSGWithSameNameDirectUnderSGSet(const QORIZviSymbolicGroupSet_var& set,
                                                       const QORListValQORIZviSymbolicGroup_var& groups,
                                                       unsigned char& found,
                                                       QORListValQORIZviSymbolicGroup_var& clashing);
  static HRESULT IsThereSameTargetInList(const QORListValQORIZviSymbolicGroupTarget_var& targets, unsigned char& found);
  static HRESULT InstanciateSGFeature(const QORIContainer_var& container, const char* startUp, const char* catalog,
                                      const char* secondStartUp, QORISpecObject_var& feature,
                                      unsigned char nameAfterStartUp);
  static HRESULT CreateVolatileTargetWithSideFromTarget(const QORIZviSymbolicGroupTarget_var& target,
                                                        QORIZviSymbolicGroupTarget_var& copy);
  static HRESULT ConnectReferenceToRightInputs(const QORBaseUnknown_var& reference);
  static HRESULT ConnectReferenceToSGSet(const QORBaseUnknown_var& reference);
  static HRESULT WarnReferencesPointingSGs(const QORListValQORIZviSymbolicGroup_var& groups, QORZvrWarningType type);

  /// The element of a target: the target itself, or the element a target with side stands for.
  static QORIZviSymbolicGroupTarget_var ElementOf(const QORIZviSymbolicGroupTarget_var& target);

 private:
  static HRESULT IsThereSGWithSameNameDirectlyAggregated0(const QORBaseUnknown_var& owner,
                                                          const QORListValQORIZviSymbolicGroup_var& groups,
                                                          unsigned char& found,
                                                          QORListValQORIZviSymbolicGroup_var& clashing);
};
