#pragma once
// Fixed-width types and the status codes that interface methods return.

#include <cstdint>

#if defined(_WIN32)
using HRESULT = long;  // the platform's own declaration, which its headers may repeat; 32 bits there
#else
using HRESULT = std::int32_t;
#endif
static_assert(sizeof(HRESULT) == 4);
using QORBoolean = std::uint8_t;
using QORLONG32 = std::int32_t;
using QORULONG32 = std::uint32_t;
using QORINT32 = std::int32_t;
using QORUINT32 = std::uint32_t;
using QORLONGPTR = std::intptr_t;

#if defined(_WIN32)
#include <winerror.h>
#else
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

constexpr bool SUCCEEDED(HRESULT status) { return status >= 0; }
constexpr bool FAILED(HRESULT status) { return status < 0; }
#endif

/// Whether a flag word holds every bit of `bits` (any word holds no bits at all).
constexpr bool HasEveryBit(std::uint32_t word, std::uint32_t bits) { return (word & bits) == bits; }

#define QOR_CONCAT_INNER(a, b) a##b
#define QOR_CONCAT(a, b) QOR_CONCAT_INNER(a, b)
