// The reading and writing of one specification attribute of a feature by its key.

#include "Kivaform/MF0STARTUP/src/QORMfSpecAttributes.h"

#include "Host/Features/QORISpecAttrAccess.h"

QORMfSpecAttributes::Read QORMfSpecAttributes::ReadSpecification(QORBaseUnknown* feature, const char* key,
                                                                 QORISpecObject_var& value) {
  value = nullptr;
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return Read::NoAttributeAccess;
  const auto attribute = access->GetAttrKey(key);
  if (!attribute) return Read::NoKey;
  if (!access->TestAttributeValue(attribute)) return Read::NoValue;
  value = access->GetSpecObject(attribute, 0);
  return value ? Read::Done : Read::NotASpecification;
}

QORMfSpecAttributes::Write QORMfSpecAttributes::WriteSpecification(QORBaseUnknown* feature, const char* key,
                                                                   const QORBaseUnknown_var& value) {
  if (!value) return Write::NullValue;
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return Write::NoAttributeAccess;
  const auto attribute = access->GetAttrKey(key);
  if (!attribute) return Write::NoKey;
  const auto specification = As<QORISpecObject>(value);
  if (!specification) return Write::NotASpecification;
  if (FAILED(access->SetSpecObject(attribute, specification.Get(), 0))) return Write::WriteFailed;
  return Write::Done;
}
