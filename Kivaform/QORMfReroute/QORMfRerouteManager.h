#pragma once
// The reroute manager that other libraries run after they rebuilt or synchronised a feature: everything that
// pointed at the old feature and its sub-elements is moved onto a new one.
//
//   QORMfRerouteManager manager;
//   QORListValQORBaseUnknown_var accesses;
//   manager.Initialize(oldFeature, accesses);
//   ... rebuild, and find the new element of each access ...
//   manager.DoReplace(newFeature, newElements);

#include "Kivaform/QORMfReroute/QORMfRerouteManagerObj.h"

/// The exported facade of one reroute run; every method answers E_FAIL when it holds no run.
class QORMfRerouteManager : public QORBaseUnknown {
  QOR_CLASS(QORMfRerouteManager);

 public:
  QORMfRerouteManager();
  QORMfRerouteManager(const QORMfRerouteManager&) = delete;
  QORMfRerouteManager& operator=(const QORMfRerouteManager&) = delete;
  ~QORMfRerouteManager() override;

  HRESULT Initialize(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& accesses);
  HRESULT Initialize(int mode, const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& accesses);
  HRESULT DoReplace(const QORISpecObject_var& newFeature, const QORListValQORBaseUnknown_var& newElements);
  HRESULT SetFeature(const QORISpecObject_var& newSupport);
  HRESULT Resolve();

 private:
  QORMfRerouteManagerObj_var run_;
};
