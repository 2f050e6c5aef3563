// The MD5 message digest of RFC 1321.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

std::array<std::uint8_t, 16> Md5(const std::uint8_t* data, std::size_t size);

}  // namespace platform
