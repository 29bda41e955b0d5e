#pragma once
// The checksum that seals a document file's body: the CRC-32 written in the file's last four octets, which an
// open checks before it reads anything of the body.

#include <cstddef>
#include <cstdint>

/// The CRC-32 (reflected, polynomial 0xEDB88320) of `size` octets at `data`.
std::uint32_t QORDocumentCrc32(const std::uint8_t* data, std::size_t size);
