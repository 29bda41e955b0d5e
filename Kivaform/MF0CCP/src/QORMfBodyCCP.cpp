// The copy and paste of bodies and geometrical sets: the paths and planes kept between the two steps of a
// paste.

#include "Kivaform/MF0CCP/QORMfBodyCCP.h"

#include "Host/Modeler/CopyPaste/QORIZviCCPEditorManagement.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMfBodyCCPNames.h"

using namespace QORMfBodyCCPNames;

namespace {

/// The editor's path query that gives the path of a feature.
constexpr int kEditorPathOfFeature = 2;

}  // namespace

QORMfBodyCCP::QORMfBodyCCP(const QORMfBodyCCP& other)
    : QORBaseUnknown(),
      ObjectCCP_SPEC(),
      QORComponentStateHandler(),
      referencePath_(other.referencePath_),
      firstPlane_(other.firstPlane_),
      secondPlane_(other.secondPlane_),
      thirdPlane_(other.thirdPlane_) {}

QORMfBodyCCP& QORMfBodyCCP::operator=(const QORMfBodyCCP& other) {
  referencePath_ = other.referencePath_;
  firstPlane_ = other.firstPlane_;
  secondPlane_ = other.secondPlane_;
  thirdPlane_ = other.thirdPlane_;
  return *this;
}

HRESULT QORMfBodyCCP::ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) {
  if (toState == QORComponentState::Deleted || toState == QORComponentState::Removed) {
    referencePath_ = QORPathElement_var();
    firstPlane_ = secondPlane_ = thirdPlane_ = QORISpecObject_var();
  }
  return QORComponentStateHandler::ChangeComponentState(fromState, toState, context);
}

void QORMfBodyCCP::ForgetSource() {
  referencePath_ = QORPathElement_var();
  firstPlane_ = secondPlane_ = thirdPlane_ = QORISpecObject_var();
}

HRESULT QORMfBodyCCP::SetReferencePath(QORPathElement* path, const QORISpecObject_var& source) {
  // A copy: the path is the caller's, and its part and products locate the source for the paste.
  referencePath_ = path ? PathEndingAt(*path, source) : QORPathElement_var();
  return S_OK;
}

QORPathElement_var QORMfBodyCCP::GetSelectionPath(const QORISpecObject_var& source) const {
  const QORIZviCCPEditorManagement_var management = QORMfCCPServices::GetCCPEditorManagement();
  if (!management) return {};
  int position = 0;
  QORISpecObject_var asked = source;
  return management->GetPath(kEditorPathOfFeature, "QORIBasicTool", QORIContainer_var(), position, asked);
}

QORPathElement_var QORMfBodyCCP::GetTargetPath(const QORIContainer_var& container) const {
  return QORMfCCPServices::GetTargetPath(container);
}
