/*
 * Keeps plain values in memory behind getter and setter pairs on one shared instance. The setters
 * store what they are given without a range check and notify nobody, so whoever changes a choice
 * must also update what is on screen. Most numbered choices are reached indirectly: the rows of
 * kDressUpKinds and kMakeUpKinds hold pointers to these getters and setters, and the list code
 * calls through them. A changed name or signature here therefore has to be matched in those
 * tables.
 */
#pragma once
// What the game remembers within one run and never saves: the current makeup and outfit choices,
// the face carried from the makeup step to the later steps, and the advertising flags.

#include <cstdint>

#include "engine/core/object.h"

class DataManager {
public:
    // Must not return null: makeUpChoice and setMakeUpChoice call through the result without
    // testing it.
    static DataManager* getInstance();
    virtual ~DataManager() = default;

    virtual bool getBannerSuccess() const { return bannerSuccess_; }
    virtual void setBannerSuccess(bool v) { bannerSuccess_ = v; }
    virtual bool getISAPPQUEST() const { return isAppQuest_; }
    virtual void setISAPPQUEST(bool v) { isAppQuest_ = v; }
    virtual bool getFirstHome() const { return firstHome_; }
    virtual void setFirstHome(bool v) { firstHome_ = v; }
    // The makeup pairs run from here to getKouHong. Through the table, setMakeUpChoice on the
    // MAKEUP_MEIMAO row with 5 calls setMeiMao(5), and makeUpChoice on the same row then gives 5.
    virtual int32_t getMeiMao() const { return meiMao_; }
    virtual void setMeiMao(int32_t v) { meiMao_ = v; }
    virtual int32_t getYanYing() const { return yanYing_; }
    virtual void setYanYing(int32_t v) { yanYing_ = v; }
    virtual int32_t getYanXian() const { return yanXian_; }
    virtual void setYanXian(int32_t v) { yanXian_ = v; }
    virtual int32_t getJieMao() const { return jieMao_; }
    virtual void setJieMao(int32_t v) { jieMao_ = v; }
    virtual int32_t getSaiHong() const { return saiHong_; }
    virtual void setSaiHong(int32_t v) { saiHong_ = v; }
    virtual int32_t getKouHong() const { return kouHong_; }
    virtual void setKouHong(int32_t v) { kouHong_ = v; }
    // Named like the dress-up pairs below but used by the MAKEUP_YANJING row of the makeup table;
    // no row of kDressUpKinds points to it.
    virtual int32_t getDressYanJing() const { return dressYanJing_; }
    virtual void setDressYanJing(int32_t v) { dressYanJing_ = v; }
    virtual int32_t getDressTouFa() const { return dressTouFa_; }
    virtual void setDressTouFa(int32_t v) { dressTouFa_ = v; }
    virtual int32_t getDressTouShi() const { return dressTouShi_; }
    virtual void setDressTouShi(int32_t v) { dressTouShi_ = v; }
    virtual int32_t getDressErHuan() const { return dressErHuan_; }
    virtual void setDressErHuan(int32_t v) { dressErHuan_ = v; }
    virtual int32_t getDressXiangLian() const { return dressXiangLian_; }
    virtual void setDressXiangLian(int32_t v) { dressXiangLian_ = v; }
    virtual int32_t getDressLianYiQun() const { return dressLianYiQun_; }
    virtual void setDressLianYiQun(int32_t v) { dressLianYiQun_ = v; }
    virtual int32_t getDressXieZi() const { return dressXieZi_; }
    virtual void setDressXieZi(int32_t v) { dressXieZi_ = v; }
    virtual int32_t getDressShouChi() const { return dressShouChi_; }
    virtual void setDressShouChi(int32_t v) { dressShouChi_ = v; }
    virtual int32_t getDressShangYi() const { return dressShangYi_; }
    virtual void setDressShangYi(int32_t v) { dressShangYi_ = v; }
    virtual int32_t getDressXiaYi() const { return dressXiaYi_; }
    virtual void setDressXiaYi(int32_t v) { dressXiaYi_ = v; }
    // The made-up face, held by a counted reference: setting another gives up the one before.
    virtual engine::Object* getSaveFace() const { return saveFace_.get(); }
    virtual void setSaveFace(engine::Object* v) { saveFace_ = v; }
    virtual bool getBannerVisible() const { return bannerVisible_; }
    virtual void setBannerVisible(bool v) { bannerVisible_ = v; }

    // Back to the state of a fresh process (a new launch in the same test process).
    void reset();

private:
    DataManager() = default;

    bool bannerSuccess_ = false;
    bool isAppQuest_ = false;
    bool firstHome_ = false;
    // The starting choices are not the same as the cleared ones: meiMao_, yanXian_ and kouHong_
    // start at 2, while clearing a makeup kind goes back to 1.
    int32_t meiMao_ = 2;
    int32_t yanYing_ = 1;
    int32_t yanXian_ = 2;
    int32_t jieMao_ = 1;
    int32_t saiHong_ = 1;
    int32_t kouHong_ = 2;
    int32_t dressYanJing_ = 1;
    int32_t dressTouFa_ = 1;
    int32_t dressTouShi_ = 0;
    int32_t dressErHuan_ = 0;
    int32_t dressXiangLian_ = 0;
    int32_t dressLianYiQun_ = 1;
    int32_t dressXieZi_ = 1;
    int32_t dressShouChi_ = 0;
    // The top and bottom start at 0, yet their clear icon stores 1, so clearing them does not
    // bring back this starting value.
    int32_t dressShangYi_ = 0;
    int32_t dressXiaYi_ = 0;
    engine::Ref<engine::Object> saveFace_;
    bool bannerVisible_ = false;
};
