"""The words that are painted on buttons, in the game's three languages."""

LANGUAGES = ("en", "jp", "cn")
_CAPTIONS = {
    "choose stage": ("STAGES", "ステージへ", "选择赛道"),
    "exit lesson": ("EXIT LESSON", "レッスン終了", "退出教学"),
    "garage": ("GARAGE", "ガレージ", "车库"),
    "go": ("GO!", "スタート！", "出发！"),
    "handbook": ("HANDBOOK", "図鑑", "图鉴"),
    "in use": ("IN USE", "使用中", "使用中"),
    "lesson": ("LESSON", "レッスン", "教学"),
    "race": ("RACE!", "レース！", "开始比赛"),
    "records": ("RECORDS", "きろく", "纪录"),
    "restart": ("RESTART", "やりなおす", "重新开始"),
    "resume": ("RESUME", "つづける", "继续"),
    "retry": ("RETRY", "もう一度", "再来一次"),
    "share": ("SHARE", "シェア", "分享"),
    "tap to start": ("TAP TO START", "タップしてスタート", "点击开始"),
    "unlock": ("UNLOCK", "解放", "解锁"),
    "upgrade": ("UPGRADE", "強化", "升级"),
}


def translations(stem, words):
    """Yields (file name, text, language) of a picture that exists once for each language."""
    for language, text in zip(LANGUAGES, _CAPTIONS[words]):
        yield f"{stem}_{language}.png", text, language
