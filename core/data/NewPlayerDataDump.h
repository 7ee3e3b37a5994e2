#pragma once
// NewPlayerDataDump: the "record" section of the runner's state dump: the progress record, every saved member under its
// member name in save order.

class NewPlayerDataDump {
public:
    static constexpr const char* Section = "record";

    static void Add();
    static void Remove();
};
