#pragma once
// How a body or geometrical set turns a notification about itself into the work of the part's visu-trees
// manager: an ordered set rebuilds, patches or forgets the tree of its root set, any other set rebuilds
// its own tree or its branch in it, and either records its new update stamp in the manager.
//
// An extension of the late types "MechanicalTool", "HybridBody" and "WFSTool".

#include <functional>

#include "Host/Modeler/Visualization/QORIZviVisuTreeEventHandling.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Kivaform/MF0STARTUP/QORIZviLinearVisuTreesManager.h"

class QOREZvrVisuTreeEventHandlingForTools : public QOREZvrVisuTreeEventHandlingAdapter {
  QOR_CLASS(QOREZvrVisuTreeEventHandlingForTools);

 public:
  HRESULT HandleEvent(QORNotification& notification) override;

 private:
  /// What an ordered set does; `part` is the tool's part.
  HRESULT HandleEventForLinearTool(const QORBaseUnknown_var& tool, QORNotification& notification,
                                   const QORUnicodeString& view, const QORIZviLinearVisuTreesManager_var& manager,
                                   const QORBaseUnknown_var& part);
  HRESULT HandleEventForNonLinearTool(const QORBaseUnknown_var& tool, QORNotification& notification,
                                      const QORUnicodeString& view, const QORIZviLinearVisuTreesManager_var& manager);

  /// A change of the current feature in the ordered root set, followed without a rebuild when it can be.
  HRESULT ChangeCurrent(const QORBaseUnknown_var& root, const QORUnicodeString& view,
                        const QORIZviLinearVisuTreesManager_var& manager);
  /// A modification inside an ordered body: patches the tree of its root set, or rebuilds it.
  HRESULT ModifyInLinearBody(const QORBaseUnknown_var& tool, QORMuiModifyInLinearBody& modification,
                             const QORUnicodeString& view, const QORIZviLinearVisuTreesManager_var& manager,
                             const QORBaseUnknown_var& root, const QORBaseUnknown_var& part);
  /// The modes that follow the command's working object and its absorbed inputs.
  HRESULT ModifyForWorkingObject(const QORBaseUnknown_var& tool, QORMuiModifyInLinearBody& modification,
                                 const QORUnicodeString& view, const QORIZviLinearVisuTreesManager_var& manager,
                                 const QORBaseUnknown_var& part, const std::function<HRESULT()>& recompute);
  /// After a removal: a removed child that the tree still shows but that takes no part in any result
  /// leaves the tree's visible children and its table of features not to draw.
  void ForgetRemovedChild(const QORBaseUnknown_var& tool, const QORBaseUnknown_var& child,
                          const QORIZviLinearVisuTreesManager_var& manager);
};
