#pragma once

// The operator's online switches. Least form until the outside services are built: every
// switch answers its default.
class BackEndParamHelper {
public:
    static BackEndParamHelper* getInstance();

    // Whether the store's diamonds list shows pack 106; off by default.
    bool getEnableYuanBaoInShop() { return false; }
    // Whether the Xiaomi channel may offer the recommended gifts; off by default.
    bool getEnableXiaoMiRecommendGift() { return false; }

private:
    BackEndParamHelper() = default;
};
