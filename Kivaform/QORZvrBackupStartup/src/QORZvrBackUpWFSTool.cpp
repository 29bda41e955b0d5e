// A back-up geometrical set, always private, which refuses to change its privacy or its type.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpWFSTool.h"

QOR_REGISTER(QORZvrBackUpWFSTool)
    .Kind(2)
    .Base("QORIWFSTool")
    .Component("Kivaform")
    .Extends("FeatureBackUpWFSTool")
    .Answers<QORIWFSTool>();

HRESULT QORZvrBackUpWFSTool::SetPrivate(int) { return E_FAIL; }

HRESULT QORZvrBackUpWFSTool::GetPrivate(int& mode) {
  mode = 1;
  return S_OK;
}

HRESULT QORZvrBackUpWFSTool::SetType(int) { return E_FAIL; }
