// The default log adapter: every operation of a log answers that it is not implemented.

#include "Host/Modeler/GenericFeatures/QORIZviLog.h"

#include "Host/Runtime/QORMetaClass.h"

// Provides a log implementation in which each operation fails with E_NOTIMPL, so a class that
// builds on it has to supply the operations it supports.
QOR_REGISTER(QORZviLogAdapter).Answers<QORIZviLog>();

// The parameters are unnamed because nothing reads or writes them. Output arguments keep whatever
// the caller had in them, here and in the methods below, so the HRESULT must be tested before an
// output is used.
HRESULT QORZviLogAdapter::CreateLogTransaction(QORIZviLogTransaction_var&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::GetKey(QORString&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::GetIndice(unsigned int&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::GetKeyInfos(const QORString&, LogKeyState&, unsigned int&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::CreateChildLog(const QORString&, unsigned int, QORIZviLog_var&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::ReadLogValue(std::unique_ptr<QORZviLogValue>&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::GetParent(QORIZviLog_var&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::GetChildLog(const QORString&, unsigned int, QORIZviLog_var&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::GetChildrenKeys(QORList<QORString>&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::GetChildren(QORListValQORIZviLog_var&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::WriteLogValue(const QORZviLogValue&) { return E_NOTIMPL; }
HRESULT QORZviLogAdapter::RemoveChildLog(const QORString&, unsigned int) { return E_NOTIMPL; }
