#pragma once
// The identifier under which the advertising SDK knows this device as a test device.
#include <cstdint>
#include <string>
#include <vector>

class AdMobUtilitz {
public:
    // Upper-case hexadecimal MD5 of the device's Android identifier.
    static std::string GetTestDeviceId();
    // The device's Android identifier ("" off Android).
    static std::string GetAndroidId();
    // One byte per UTF-16 unit of the text: the unit itself below 128, else 63 ('?').
    static std::vector<uint8_t> GetASCIIBytes(const std::string& str);
    static std::string CalculateMD5Hash(const std::string& input);
    // The MD5 digest as 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(const std::vector<uint8_t>& input);
};
